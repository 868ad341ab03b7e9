/*
 * Draws the weekly league's page from the state in SuperLeagueData and passes clicks on to it.
 * OnCreate brings that state up to date and subscribes to the three reward events, OnStart draws
 * the page, and the events later redraw the boxes. The win boxes have handlers of their own, while
 * the other buttons arrive by name in OnBTClick. A player without a tier still gets the page, so
 * whatever reads the tier's configuration is guarded by HasTier.
 */
#include "hall/league/UISuperLeague.h"

#include "data/UIPathDefine.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "engine/anim/Animator.h"
#include "game/GameMgr.h"
#include "game/popups/UIBaseBTList.h"
#include "hall/Toasts.h"
#include "hall/league/Boards.h"
#include "hall/popups/UIExplain.h"
#include "localmatch/match/GameStateMgr.h"
#include "lockstep/match/GameStateMgr.h"
#include "services/web/HallConnect.h"

namespace Kestova {

namespace {

enum LeagueText {
    RulesText = 1003,
    WinBoxText = 4501,
    DayWinsText = 4502,
    DayRateText = 4503,
    WeekWinsText = 4504,
    WeekBoxText = 4505,
    WeekRateText = 4506,
    DayBoxText = 4507,
    DayBoxRuleText = 4508,
    StartText = 4509,
    SettlementDayText = 4510,
    TomorrowText = 4511,
    ClosedText = 4512,
    NoTierText = 4514,
};

/// The ids of the first tiers with the second and with the third name plate.
constexpr int FirstMiddleTier = 1002;
// Compared as plain numbers, so the tier ids must keep rising from the lower tiers to the higher
// ones.
constexpr int FirstTopTier = 10004;

SuperLeagueData& League() {
    return SuperLeagueData::Instance();
}

/// A grading may fit no tier. The page then offers nothing.
bool HasTier() {
    return League().curGameConfig() != nullptr;
}

void SetGrey(const Node& node, bool isGrey) {
    for (const Ref<UIEffect>& grey : node.GetComponentsInChildren<UIEffect>(Inactive::Include))
        grey->SetEnabled(isGrey);
}

/// The box for taking part, or the week's.
void ShowBonusBox(Node& button, int state) {
    // A claimed box lets the pointer through; a locked one still takes it.
    button.GetComponent<Image>()->blocksPointer = state != LeagueClaimed;
    button.Parent()->GetComponent<Animator>()->SetEnabled(state == LeagueClaimable);
    // The mark for a waiting reward is found by position and must stay the button's last child.
    button.Child(button.ChildCount() - 1)->SetActive(state == LeagueClaimable);
    SetGrey(button, state == LeagueClaimed);
}

void Rattle(Node& button) {
    // A second tap may come in mid-shake. Stopping the old tween and restoring the scale keeps the
    // new shake from starting at a distorted size.
    Tweens::Kill(&button);
    button.SetLocalScale(1);
    Tweens::ShakeScale(button, {.seconds = 0.35f, .strength = 0.15f}).From();
}

}  // namespace

void UISuperLeague::BoxData::Show(int state) const {
    // The two sets of images exclude each other: a claimable or claimed box shows the reached set,
    // a locked one the other.
    for (const Ref<Image>& reached : {meetGetBox, meetGetText}) reached->SetEnabled(state != LeagueLocked);
    for (const Ref<Image>& ahead : {noMeetGetBox, noMeetGetText}) ahead->SetEnabled(state == LeagueLocked);
    StateEffect->SetActive(state == LeagueClaimable);
    Text->color = Util::StrToColor(state == LeagueClaimable ? "#fbf7c8" : "#b1e6e7");
    // A locked box stays clickable as long as there is a tier; only a claim or the lack of a tier
    // disables it.
    button->SetInteractable(state != LeagueClaimed && HasTier());
    SetGrey(*gameObject, state == LeagueClaimed);

    // The children go by index: 1 is shown until the claim and 2 after it, so their order in the
    // scene matters.
    const Ref<Node> boxRoot = gameObject->Require("boxRoot");
    boxRoot->Child(1)->SetActive(state != LeagueClaimed);
    boxRoot->Child(2)->SetActive(state == LeagueClaimed);
    boxRoot->GetComponent<Animator>()->Play(state == LeagueClaimable ? "Move" : "Null");
}

void UISuperLeague::OnCreate() {
    // Comes first, because the tier, the box states and the week's wins are all read after it.
    League().DetectionDataUpdate();
    if (HasTier()) League().UpdateBoxState();
    // Every league match ends on this page, so the board hears of each win.
    if (const int wins = League().DataStruct.weekWinAllCount; wins > 0)
        Boards().SendRequest(static_cast<float>(wins), RankType::SuperLeague, RankConnect::OwnUser);
    EXName::GameStateMgr::Instance().GameMode = EGameMode::SuperLeague;

    // The router plays the click for the win boxes too.
    UIBaseBTList = GetNode().AddComponent<Kestova::UIBaseBTList>();
    UIBaseBTList->OnClick = {this, &UISuperLeague::OnBTClick};
    for (const BoxData& box : boxdata)
        box.button->onClick.Add([index = box.boxIndex] { League().GetDayWinReward(index); });

    EventManager::RegisterEvent(EventKey::UIMatching_OnMatchingDone, {this, &UISuperLeague::Close});
    // A win box redraws all boxes, since UpdateBoxes ends in ShowBonusBoxes. The other two rewards
    // redraw just the bonus boxes.
    League().OnGetReward.Add(this, &UISuperLeague::UpdateBoxes);
    League().OnGetDayReward.Add(this, &UISuperLeague::ShowBonusBoxes);
    League().OnGetWeekReward.Add(this, &UISuperLeague::ShowBonusBoxes);
}

void UISuperLeague::OnStart() {
    UpdateBoxes();
    ShowCup();
    ShowResults();
    PlayScaleAnim(root);
    const auto& season = HallConnect::Instance().nowTime;
    timeText->SetText(season ? season->StartTime + "-" + season->EndTime : "");
}

void UISuperLeague::ShowCup() const {
    titleText->SetText(Util::LoadLibrary(HasTier() ? League().curGameConfig()->levelName : NoTierText));
    titleImage->grey = titleHead->grey = !HasTier();
    if (!HasTier()) return;

    const int tier = League().DataStruct.level;
    titleImage->sprite = spriteAtlas->Find(std::to_string(tier));
    // The two comparisons add up to the plate's number: tier 1001 gives title_0, 1002 gives
    // title_1 and 10004 gives title_2.
    titleHead->sprite = spriteAtlas->Find(fmt::format("title_{0}", (tier >= FirstMiddleTier) + (tier >= FirstTopTier)));
    // The size is taken from the sprite, so this must follow the assignments above.
    titleImage->SetNativeSize();
    titleHead->SetNativeSize();
}

void UISuperLeague::ShowResults() const {
    const SuperLeagueStruct& week = League().DataStruct;
    // Without a tier there is no quota to ask for, and the texts below show 0.
    const int quota = HasTier() ? League().CurDayGameCount() : 0;
    curDayWin->SetText(Phrase(DayWinsText, week.curWinGameCount));
    // A whole percentage, rounded down: 2 wins in 3 games give 66. The test avoids a division by
    // zero before the day's first game.
    curDayWinPro->SetText(
        Phrase(DayRateText, week.curGameCount > 0 ? week.curWinGameCount * 100 / week.curGameCount : 0));
    curDayAllGameCount->SetText(Phrase(WeekWinsText, week.weekWinAllCount));
    WeekBoxExplain->SetText(Phrase(WeekBoxText));
    WeekWinPro->SetText(Phrase(WeekRateText, League().CurWeekWinPro()));
    dayGamePre->SetText(Phrase(DayBoxText, week.curGameCount, quota));
    dayBoxExplain->SetText(Phrase(DayBoxRuleText, quota));
    buttonText->SetText(Phrase(StartText, week.curGameCount, quota));
    // The same conditions as in Start, and the two must change together. The button is only greyed
    // here, so a click still reaches Start, which tells the player the reason.
    const bool isOpen = HasTier() && !SuperLeagueData::CurDayIsSettle() && !League().CurDayCountFill() &&
                        League().CurDayDispark(UserData::GetDayOfWeek());
    SetGrey((*UIBaseBTList)["Start"]->GetNode(), !isOpen);
}

void UISuperLeague::UpdateBoxes() {
    std::vector<int> states = League().GetWinBoxState();
    // Gives each box a state, with locked for those the list leaves out. The lookups below throw
    // if a box's index is not below the number of boxes, or if there are fewer than three boxes.
    states.resize(boxdata.size(), LeagueLocked);
    for (const BoxData& box : boxdata) {
        box.Show(states.at(box.boxIndex));
        if (HasTier()) box.Text->SetText(Phrase(WinBoxText, League().curGameConfig()->matchWon.at(box.boxIndex)));
    }
    box2Line->SetEnabled(states.at(1) == LeagueClaimed);
    box3Line->SetEnabled(states.at(2) == LeagueClaimed);

    if (HasTier()) {
        SuperLeagueStruct& week = League().DataStruct;
        // Only a locked box moves on to claimable, so a claimed one is not opened again however
        // often this runs. The day's box waits for a full quota of games, the week's for the
        // settlement day.
        if (League().CurDayCountFill() && week.participation == LeagueLocked) week.participation = LeagueClaimable;
        if (SuperLeagueData::CurDayIsSettle() && week.weekBox == LeagueLocked) week.weekBox = LeagueClaimable;
        week.SaveData();
    }
    ShowBonusBoxes();
}

void UISuperLeague::ShowBonusBoxes() const {
    ShowBonusBox((*UIBaseBTList)["GetWeekReward"]->GetNode(), League().DataStruct.weekBox);
    ShowBonusBox((*UIBaseBTList)["GetDayReward"]->GetNode(), League().DataStruct.participation);
}

// The names are those of the button nodes, so renaming one in the scene cuts it off from its
// action. The rules and the ranking fall through to the check for the two reward buttons, which
// ends the call for them.
void UISuperLeague::OnBTClick(Node& button, const std::string& name) {
    PlayClickAudio();
    if (name == "Return") return Return();
    if (name == "Start") return Start();
    if (name == "leagueExplain") UIExplain::Show(RulesText);
    if (name == "Rank") Windows().CreateUIByPath(UIPathDefine::UISuperLeagueRank);
    if (name != "GetDayReward" && name != "GetWeekReward") return;

    Rattle(button);
    // The box has already rattled by now, so the tap is answered even if there is nothing to
    // claim.
    if (!HasTier()) return Toast(ClosedText);
    name == "GetDayReward" ? League().GetDayReward() : League().GetWeekReward();
}

void UISuperLeague::Return() {
    // Leaves the league's mode before the hall opens.
    GameStateMgr::Instance().GameMode = EGameMode::None;
    Close();
    GameMgr::Instance().OpenHall();
}

void UISuperLeague::Start() {
    GameMgr::Report("button_ls_match");
    // The first reason that applies is the one shown: the settlement day, then a full quota, then
    // a closed day or a missing tier. The quota is asked for only with a tier, so a player without
    // one gets the last message.
    if (SuperLeagueData::CurDayIsSettle()) return Toast(SettlementDayText);
    if (HasTier() && League().CurDayCountFill()) return Toast(TomorrowText);
    if (!HasTier() || !League().CurDayDispark(UserData::GetDayOfWeek())) return Toast(ClosedText);
    Windows().CreateUIByPath(UIPathDefine::UIMatching);
}

}  // namespace Kestova
