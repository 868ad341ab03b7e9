/*
 * Pays the grading rewards that the player has reached and lists all rewards with their state. A
 * reward is due if it is gold or a skill, its level is reached and its kind is not yet in the
 * profile's record. UpdateView pays, records, sorts and fills the cells in one pass, and PlayEntry
 * then animates those cells, so OnStart must keep that order.
 */
#include "hall/league/UIGradingView.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "hall/MenuMotion.h"
#include "hall/Shortcuts.h"
#include "hall/league/Boards.h"
#include "hall/league/UIGradingItem.h"
#include "hall/rewards/FlyGold.h"

namespace Kestova {

namespace {

using XmlConfig::GradingAward;

constexpr int TitleText = 4551;
constexpr int FlyingCoins = 20;

// In seconds.
constexpr float BackdropTime = 1.05f;
constexpr float TitleDelay = 0.2f;
constexpr float TitleTime = 0.35f;

// Refers to the shared configuration itself, so the states and the order that UpdateView writes
// outlast the window.
std::vector<GradingAward>& GradingAwards() {
    return GameConfigMgr::GameData->GradingAwards;
}

bool IsRecorded(const GradingAward& reward) {
    return Profile().gradingAward.Find([&](const SInt& kind) { return kind.Value() == reward.kind; });
}

bool IsReached(const GradingAward& reward) {
    return reward.targetLevel <= Profile().gradingLevel.Value();
}

// The type is tested too, so a reward of an unknown type is never recorded as paid.
bool IsDue(const GradingAward& reward) {
    const bool isPayable =
        reward.awardType == UIGradingView::GoldAward || reward.awardType == UIGradingView::SkillAward;
    return isPayable && IsReached(reward) && !IsRecorded(reward);
}

}  // namespace

bool UIGradingView::HasDueReward() {
    return std::ranges::any_of(GradingAwards(), IsDue);
}

void UIGradingView::OnCreate() {
    BGImage->SetAlpha(0);
    title->SetText("");
    close->onClick.Add(this, &UIGradingView::Close);
    Boards().afterGetResult.Add(this, [] { Log::Info("UpdateRank"); });
    Boards().SendQuest(false, RankType::Grading, RankConnect::OwnUser);
}

void UIGradingView::OnStart() {
    GradingCode->UpdataGradingData(UserData::Instance().GetLocalGameData());
    UpdateView();
    PlayEntry();
    GameMgr::Report("List");
}

void UIGradingView::UpdateView() {
    const int goldBefore = Profile().playerGold.Value();
    for (GradingAward& reward : GradingAwards()) {
        if (IsDue(reward)) {
            if (reward.awardType == GoldAward) UserData::Instance().UpdateGold(std::abs(reward.awardValue));
            // This record is what makes the reward no longer due. It must be written before the
            // state below is worked out, or a reward just paid would show as unpayable.
            Profile().gradingAward.AddFirst()->SetValue(reward.kind);
        }
        reward.GetState = IsRecorded(reward) ? Paid : IsReached(reward) ? Unpayable : Ahead;
    }
    // Compares balances, so a skill award alone sets no coins flying.
    if (Profile().playerGold.Value() > goldBefore) ShowerGold();

    // Negating the state puts the highest first: unpayable, ahead, paid. Within a state the lower
    // level leads, so rows ahead at 20 and 10 and a paid one at 5 become 10, 20, 5.
    std::ranges::stable_sort(GradingAwards(), {},
                             [](const auto& row) { return std::pair(-row.GetState, row.targetLevel); });
    Renderer->Show(static_cast<int>(GradingAwards().size()), [](Node& cell, int index) {
        cell.GetComponent<UIGradingItem>()->SetData(GradingAwards().at(index));
    });
    Renderer->ScrollTo(0);
}

void UIGradingView::ShowerGold() {
    const Vector3 badge = ScreenPointOf(GradingCode->GradingImage->GetNode());
    FlyGold::Play(badge, ScreenPointOf(*gold), FlyingCoins, FlyGold::ItemType::jin_gold, true);
}

void UIGradingView::PlayEntry() {
    SlideIn(animRect, animRect->AnchoredPosition(), ScreenWidth());
    Tweens::Fade(BGImage, 1, BackdropTime);
    TypeOut(title, Util::LoadLibrary(TitleText), TitleTime).SetDelay(TitleDelay);
    // Ends at the first index for which the list has no cell.
    for (int index = 0; const Ref<Node> cell = Renderer->CellOf(index); ++index)
        cell->GetComponent<UIGradingItem>()->PlayEntry(index);
}

void UIGradingView::OnClose() {
    UIBase::OnClose();
    if (!IsSweptAway()) PlayClickAudio();
}

}  // namespace Kestova
