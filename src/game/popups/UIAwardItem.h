#pragma once

#include "data/AwardItem.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestova {

/// A cell that shows one reward: its icon and count in the frame of its grade.
class EX_UIAwardItem : public Component {
public:
    void Fields(auto& field) {
        field("root", root);
        field("GoldType", GoldType);
        field("CouponType", CouponType);
        field("icon", icon);
        field("grade", grade);
        field("countText", countText);
        field("grades", grades);
    }

    void SetDate(AwardItem item);

protected:
    /// The frame that is shown.
    int itemgrade = 0;

private:
    Ref<Node> root;
    Asset<Sprite> GoldType;
    Asset<Sprite> CouponType;
    Ref<Image> icon;
    Ref<Image> grade;
    Ref<Text> countText;
    std::vector<Asset<Sprite>> grades;
};

/// The same, with a shine for each grade.
class UIAwardItem final : public EX_UIAwardItem {
public:
    void Fields(auto& field) {
        EX_UIAwardItem::Fields(field);
        field("effectList", effectList);
    }

    /// Enlarges a grid of cells that has room to spare, so that a single reward does not look lost in it.
    static void MagnifyFew(Node& grid);

    void PlayerEffect();

private:
    void OnDisable() override;

    std::vector<Ref<Node>> effectList;
};

namespace GameAwardData {

/// One filled cell per reward, for the caller to place.
std::vector<Ref<UIAwardItem>> CreateGoodsItem(const std::vector<AwardItem>& items);

}  // namespace GameAwardData
}  // namespace Kestova
