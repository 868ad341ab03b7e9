/*
 * Shows how a match ended and pays out its rewards. OnCreate builds the lines of statistics and
 * fetches the first awards, so it has to run before SetData, which fills those lines, shows the
 * levels and adds the match's gold. The merged awards are then both displayed and granted. Leaving
 * goes to the local match's state machine or to the network host, depending on the game mode.
 */
#include "matchui/settle/UIGameSettleView.h"

#include "data/GameAwardData.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardItem.h"
#include "localmatch/match/GameStateMgr.h"
#include "lockstep/match/IMatchHost.h"

namespace Kestova {
namespace {

// Ties a line's key and label to the field that holds its number. CreateBookText and SetData both
// walk the same table, so a new statistic needs only an entry here, besides its language row and
// data field.
struct Statistic {
    const char* key;
    /// A row of the language table.
    int label;
    int UIGameSettleViewData::*count;
};

// The first text is only the key into BookDic. What the player reads comes from the language
// table.
constexpr Statistic Statistics[] = {
    {"扣球次数：", 3212, &UIGameSettleViewData::smashCount},
    {"技能触发：", 3213, &UIGameSettleViewData::triggerSkillCount},
    {"大招释放：", 3214, &UIGameSettleViewData::spaceSkillCount},
    {"游戏回合：", 3215, &UIGameSettleViewData::gameCount},
};

// Shared by the player's and the role's bars. Level 7 with a gain of 30 reads LV7 and +30, and the
// share goes to the slider as it is.
void ShowLevel(Slider& bar, Text& levelText, Text& gainText, int level, float share, int gain) {
    bar.SetValue(share);
    levelText.SetText(fmt::format("LV{}", level));
    // What was credited, in the tutorial's matches too.
    gainText.SetText(fmt::format("+{}", gain));
}

}  // namespace

void UIGameSettleView::OnCreate() {
    CreateBookText();
    exitGame->onClick.Add(this, &UIGameSettleView::OnExitGame);
    // Fetched before the match's gold is known. SetData adds the gold to this list later.
    CurAward = GameAwardData::GetGameSettleAward();
}

void UIGameSettleView::CreateBookText() {
    for (const Statistic& statistic : Statistics) {
        const Ref<Node> line = bookTextItem->Clone(bookTextItem->Parent());
        // The order of the texts in the pattern matters: the first becomes the label and the
        // second the value. With fewer than two, at() throws.
        const std::vector<Ref<Text>> texts = line->GetComponentsInChildren<Text>();
        texts.at(0)->SetText(Util::LoadLibrary(statistic.label));
        BookDic[statistic.key] = texts.at(1);
        line->SetActive(true);
    }
}

void UIGameSettleView::SetData(const UIGameSettleViewData& data) {
    winShow->SetActive(data.isWin);
    loseShow->SetActive(!data.isWin);
    Animator->Play(data.isWin ? "Ani-New-JS-Win" : "Ani-New-JS-Lose");

    // The member pointer picks the field, so the first entry reads data.smashCount.
    for (const Statistic& statistic : Statistics) SetBookData(statistic.key, data.*statistic.count);
    SetPlayerLevel(data.Playerlevel, data.PlayerExp, data.PlayerExpInc);
    SetRoleLevel(data.Rolelevel, data.RoleExp, data.RoleExpInc);

    // A count of zero or less adds no entry, so it neither shows an empty cell nor takes gold
    // away.
    if (data.goldCount > 0) CurAward.push_back({.type = EAwardType::Gold, .num = data.goldCount});
    // Draws that pay the same thing show it once, with the sum.
    CurAward = GameAwardData::AwardItemCombine(CurAward);
    SetAwardData(CurAward);
}

void UIGameSettleView::SetBookData(const std::string& key, int value) {
    // A key without a line is ignored.
    if (const Ref<Text>* text = BookDic.Find(key)) (*text)->SetText(std::to_string(value));
}

void UIGameSettleView::SetPlayerLevel(int level, float expPer, int Increment) {
    ShowLevel(*playerLevelPer, *playerLevel, *playerLevelIncrement, level, expPer, Increment);
}

void UIGameSettleView::SetRoleLevel(int level, float expPer, int Increment) {
    ShowLevel(*roleLevelPer, *roleLevel, *roleLevelIncrement, level, expPer, Increment);
}

void UIGameSettleView::SetAwardData(const std::vector<AwardItem>& items) {
    for (const Ref<UIAwardItem>& cell : GameAwardData::CreateGoodsItem(items)) {
        cell->GetNode().SetParent(awardParent);
        // Reset after the new parent is set, because local values are relative to it.
        cell->GetNode().ResetLocal();
    }
    // This is the payout itself, so each call of SetAwardData grants its items again.
    GameAwardData::GetAwards(items);
}

void UIGameSettleView::OnExitGame() {
    Tonnel::Core::GameMainKestova::Ins->PlayClickAudio();
    if (GameMgr::Instance().SingleGameMode) {
        EXName::GameStateMgr::Instance().SetGameState(EGameState::ExitGame);
    } else {
        // The networked screen's LeaveMatch passes true instead. This is the way out once the
        // result is on show.
        IMatchHost::LeaveCurrent(false);
    }
    Close();
}

}  // namespace Kestova
