#pragma once

#include "data/AwardItem.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"
#include "game/match/UIGameSettleViewData.h"

namespace Kestova {

/// Closes every match: result, statistics, experience and rewards. Only this window grants the match's gold.
class UIGameSettleView final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("bookTextItem", bookTextItem);
        field("awardParent", awardParent);
        field("playerLevelPer", playerLevelPer);
        field("playerLevel", playerLevel);
        field("playerLevelIncrement", playerLevelIncrement);
        field("roleLevelPer", roleLevelPer);
        field("roleLevel", roleLevel);
        field("roleLevelIncrement", roleLevelIncrement);
        field("exitGame", exitGame);
        field("winShow", winShow);
        field("loseShow", loseShow);
        field("Animator", Animator);
    }

    /// Grants the rewards too, so call it once.
    void SetData(const UIGameSettleViewData& data);
    void SetBookData(const std::string& key, int value);
    void SetPlayerLevel(int level, float expPer, int Increment);
    void SetRoleLevel(int level, float expPer, int Increment);
    void SetAwardData(const std::vector<AwardItem>& items);
    void OnExitGame();

    /// The pattern of a line of statistics: a label's text, then a value's.
    Ref<Node> bookTextItem;
    OrderedMap<std::string, Ref<Text>> BookDic;
    Ref<Node> awardParent;
    Ref<Slider> playerLevelPer;
    Ref<Text> playerLevel, playerLevelIncrement;
    Ref<Slider> roleLevelPer;
    Ref<Text> roleLevel, roleLevelIncrement;
    std::vector<AwardItem> CurAward;
    Ref<Button> exitGame;
    Ref<Node> winShow, loseShow;
    Ref<Engine::Animator> Animator;

private:
    void OnCreate() override;
    void CreateBookText();
};

}  // namespace Kestova
