/*
 * Runs the match window from the first rally to the settlement. Game events drive it: a start
 * turns the controls on and announces the rally, and the end of the match plays the banner,
 * close-up and result in EndMatch. The overlays for ultimates and skill tooltips are windows of
 * their own, opened by OpenOverlays and closed with the screen; until they exist, calls meant for
 * them do nothing. Leaving goes through a question window, which is hidden for good once the match
 * is settled.
 */
#include "matchui/MatchScreen.h"

#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/anim/Particles.h"
#include "engine/render/Preloader.h"
#include "engine/ui/Input.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"
#include "game/popups/UIBaseBTList.h"
#include "game/view/SceneryPaths.h"
#include "game/view/SiteUltimateBG.h"
#include "matchui/widgets/ScoreBar.h"
#include "matchui/widgets/UIGameSkillExplain.h"

namespace Kestova {
namespace {

using MKBasic::UI::UIMgr;

constexpr int FirstLesson = 0;

// In seconds.
constexpr float RoundCallTime = 2;
constexpr float FinalRallyCallDelay = 1.5f;
constexpr float ServeCallDelay = 2;
// One second longer than EndMatch waits for the banner, so the effect still plays as the close-up
// begins.
constexpr float VictoryEffectTime = 4;
constexpr float VictoryBannerTime = 3;
constexpr float CloseUpTime = 3;

UIMgr& Windows() {
    return *Tonnel::Core::GameMainKestova::Ins->WinMgr;
}

void Announce(const std::string& effect, float seconds) {
    GameMgr::Instance().SoundEffectManger->CreateUIEffect(effect, {}, Windows().GetUIParent(MKBasic::UI::UIType::HUDUI),
                                                          seconds);
}

// Null for a victory without a banner, which also spares EndMatch the wait for one.
const char* BannerOf(EVictoryType victory) {
    switch (victory) {
        case EVictoryType::spring: return "UI/Fx-HengSao";
        case EVictoryType::whup: return "UI/Fx-DaSheng";
        case EVictoryType::strikeBack: return "UI/Fx-JueDiFanJi";
        default: return nullptr;
    }
}

}  // namespace

void MatchScreen::OnCreate() {
    BecomeCurrent();
    GetNode().AddComponent<UIBaseBTList>()->OnClick = {this, &MatchScreen::OnBTClickEvent};
    ExitGameWindowRect->SetActive(false);

    EventManager::RegisterEvent(EventKey::Game_State_GoHall, {this, &MatchScreen::Close});
    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &MatchScreen::OnGameStart});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &MatchScreen::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &MatchScreen::OnGameOver});
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, &MatchScreen::OnGameOverAnim});
    EventManager::RegisterEvent(EventKey::Game_State_ScoreUpdate, {this, &MatchScreen::OnScoreUpdate});
    // These two are bound to the ultimate button and not to this screen, which is why OnDestroy
    // has the button unregister separately.
    EventManager::RegisterEvent(EventKey::Game_My_MeetSpaceSkill, {&Ultimate(), &UltimateButton::OnMeetSpaceSkill});
    EventManager::RegisterEvent(EventKey::Game_My_UserSpaceSkill, {&Ultimate(), &UltimateButton::OnUserSpaceSkill});
}

void MatchScreen::OnStart() {
    // The pad and the attack button are held by different fingers at the same time.
    Input::SetMultiTouch(true);
    // Hiding the parent takes away the way to open the question, and not just the question window
    // itself.
    if (UserData::Instance().isGuide) ExitGameWindowRect->Parent()->SetActive(false);
}

void MatchScreen::OpenOverlays() {
    uIUltimateAnim = Windows().CreateUIByPath<UIUltimateAnim>(UIPathDefine::UIUltimateAnim);
    UIMgr::SetUIParent(uIUltimateAnim->GetNode(), GetNode());
    // The member has the same name as its type and hides it here, so the type needs the leading
    // `::`.
    UIGameSkillExplain = Windows().CreateUIByPath<::UIGameSkillExplain>(UIPathDefine::UIGameSkillExplain);
}

void MatchScreen::OnDestroy() {
    StopBeingCurrent();
    // The court and the settlement are not shown again before the next match, which brings them back ahead.
    Preloader::LetGoOfTheRest();
    Ultimate().UnregisterEvent();
    // The overlays are closed by hand only when the screen goes alone. Either may be null if
    // OpenOverlays never ran.
    if (IsSweptAway()) return;
    if (uIUltimateAnim) uIUltimateAnim->Close();
    if (UIGameSkillExplain) UIGameSkillExplain->Close();
}

void MatchScreen::InitCharge(EPlayerChair chair, int pips) {
    Score().InitDougConfig(chair, pips);
}

void MatchScreen::ShowCharge(EPlayerChair chair, int count) {
    Score().SetDoug(chair, count);
}

void MatchScreen::ShowStamina(EPlayerChair chair, int band) {
    Score().SetColor(chair, band);
}

void MatchScreen::LoadUltimate(EPlayerChair chair, int roleKind) {
    if (uIUltimateAnim) uIUltimateAnim->SetData(chair, roleKind);
}

void MatchScreen::PlayUltimate(EPlayerChair chair) {
    if (uIUltimateAnim) uIUltimateAnim->ShowOneAnim(chair);
}

void MatchScreen::ShowStrikePress() const {
    const Node& button = AttackBT->GetNode();
    button.Child(0)->SetActive(true);
    // Ripples on inactive nodes are included, so that the whole effect starts again at each press.
    for (const Ref<Particles>& ripple : button.GetComponentsInChildren<Particles>(Inactive::Include)) ripple->Play();
}

void MatchScreen::OnBTClickEvent(Node&, const std::string& name) {
    if (name == "ExitGameWindow") {
        // A tooltip that Escape left open would float over the question.
        if (UIGameSkillExplain) UIGameSkillExplain->CloseWindow();
        PlayScaleAnim(ExitGameWindowRect->Child(1));
        ExitGameWindowRect->Require<Text>("Message")->SetText(Util::LoadLibrary(LeaveQuestion()));
        ExitGameWindowRect->SetActive(true);
        OnExitQuestion(true);
    }
    // "ExitGame" passes through here too: the window is hidden and the question reported as closed
    // before LeaveMatch runs.
    if (name == "ReturnGame" || name == "ExitGame") {
        ExitGameWindowRect->SetActive(false);
        OnExitQuestion(false);
    }
    if (name == "ExitGame") LeaveMatch();
}

void MatchScreen::OnGameStart() {
    // Undoes what OnGameOverAnim switched off. It stands before the return below, so the controls
    // also work in the first lesson.
    Pad().SetInteractable(true);
    SetShowAttack(true);
    AttackBT->SetInteractable(true);

    const int rally = Match().GetCurMinGameIndex();
    // Only the very first rally of the match has the kick-off sound; both indexes count from 1.
    if (rally == 1 && Match().GetCurMaxGameIndex() == 1) Music::PlayEffect(Music::KickOff);
    // Until the first lesson is complete, a guided match goes without the round banner.
    if (UserData::Instance().isGuide && !UserData::GetGuideIsComplete(FirstLesson)) return;
    Announce(fmt::format("UI/Fx-Round{}", rally), RoundCallTime);
}

// Who serves is asked when the call is made, since a networked match learns the rally's result a little after its end.
void MatchScreen::CallNextRally() {
    const int finalRally = Match().minGameCount * Match().minGameCount - 1;
    const int rally = Match().GetCurMinGameIndex();
    // A rally number beyond the final one matches neither branch and gets no call.
    if (rally == finalRally) {
        WaitForTheDelay::WaitTime(*this, FinalRallyCallDelay, [] { Music::PlayEffect(Music::FinalRally); });
    } else if (rally < finalRally) {
        WaitForTheDelay::WaitTime(*this, ServeCallDelay,
                                  [this] { Music::PlayEffect(IsOwnServe() ? Music::ServeLeft : Music::ServeRight); });
    }
}

Routine MatchScreen::EndMatch(bool isWin) {
    // The match is settled, so there is nothing left to walk out of.
    ExitGameWindowRect->Parent()->SetActive(false);
    GetReadyForTheHall(isWin);
    // With a banner the settlement comes after 3 + 3 = 6 seconds, without one after 3.
    // GetReadyForTheHall runs before these waits so that they cover the loading.
    if (ShowVictoryEffect(Match().CurVictoryType)) co_await Seconds(VictoryBannerTime);
    CameraAnim();
    GameOverAudio(isWin);
    co_await Seconds(CloseUpTime);
    ShowGmaeSettle();
}

// No ultimate can come now, and their pictures are let go of at once. What follows the match is loaded in their room,
// over the banner and the close-up: the settlement, with the banner of this outcome alone, and the hall's backdrop,
// which is large and during the match would only take memory.
void MatchScreen::GetReadyForTheHall(bool isWin) {
    const std::array<const Component*, 2> holders{uIUltimateAnim.Get(), Match().SiteUltimateBGCode.Get()};
    for (const Component* holder : holders) {
        // Either holder may be missing, and one that is there may have no Preloader.
        if (!holder) continue;
        if (const Ref<Preloader> preloader = holder->GetNode().GetComponent<Preloader>()) preloader->SetEnabled(false);
    }
    Preloader::LetGoOfTheRest();
    // The last argument names what to leave out, hence the seeming reversal: a win leaves out the
    // losing banner.
    Preloader::AddWithout(GetNode(), UIPathDefine::UIGameSettle, isWin ? "Banner/Lose" : "Banner/Win");
    Preloader::Add(GetNode(), SceneryPaths::Clubhouse);
}

bool MatchScreen::ShowVictoryEffect(EVictoryType victory) {
    const char* banner = BannerOf(victory);
    if (banner) Announce(banner, VictoryEffectTime);
    // Tells EndMatch whether there is a banner to wait for.
    return banner != nullptr;
}

void MatchScreen::OnGameOverAnim() {
    // OnGameStart turns the pad and the attack button on again, but does not bring this node back.
    ExitGameWindowRect->Parent()->SetActive(false);
    Pad().SetInteractable(false);
    AttackBT->SetInteractable(false);
}

void MatchScreen::GameOverAudio(bool isWin) {
    Music::PlayEffect(isWin ? Music::Win : Music::Lose);
}

}  // namespace Kestova
