#pragma once

#include "data/tables/GameConfigData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestova {

/// The grading badge: a tier's icon, its name and sub-level, and a row of stars or the top tier's counter.
class UIGrading final : public Component {
public:
    using GradingData = XmlConfig::GradingData;

    void Fields(auto& field) {
        field("GradingImage", GradingImage);
        field("starFiveParent", starFiveParent);
        field("starThreeParent", starThreeParent);
        field("Infinite", Infinite);
        field("InfiniteNum", InfiniteNum);
        field("GradingExplain", GradingExplain);
        field("isARow", isARow);
        field("isCloseStarBaseMap", isCloseStarBaseMap);
        field("raycastTarget", raycastTarget);
    }

    static Asset<Sprite> LoadIcon(const std::string& name);

    void UpdataGradingData(const GradingData& newData, bool isUpdateIcon = true, bool isUpdateExplain = true,
                           bool setStarActive = true);
    /// `over` runs once the new icon is there, and not at all when it was there already.
    void UpdateGradingIcon(const GradingData& newData, Action over = {}, bool fadeAnim = false);
    void UpdateGradingExplain(const GradingData& newData) const;
    void UpdateGradingStar(const GradingData& newData, bool scaleAnim = false);

    /// Shows what a match has changed. A level of -1 is worked out from its grading.
    void PlayChangeAnim(const GradingData& cur, const GradingData& old, int curLevel = -1, int oldLevel = -1);

    Ref<Image> GradingImage;
    Ref<Text> GradingExplain;

private:
    void OnCreate() override;

    void FinishTierChange(const GradingData& cur, bool isWin, bool wasTop);
    Routine AddGradingAnim();
    Routine MinGradingAnim();
    Node& StarRow() const;
    /// The lit picture of the last star that is lit.
    Ref<Node> GetEndStar() const;

    /// Each child of a row is a star, with a node "Lit" in it.
    Ref<Node> starFiveParent;
    Ref<Node> starThreeParent;
    Ref<Node> Infinite;
    Ref<Text> InfiniteNum;
    /// Lines the stars up, in place of the template's arc.
    bool isARow = false;
    /// Hides the stars that are not lit.
    bool isCloseStarBaseMap = false;
    bool raycastTarget = false;

    GradingData curGradingData;
    /// The table's row of the tier that is shown.
    GradingData curMaxGradingData;
};

}  // namespace Kestova
