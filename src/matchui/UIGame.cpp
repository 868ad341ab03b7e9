#include "matchui/UIGame.h"

#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/anim/Particles.h"
#include "engine/ui/Input.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventKey.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "game/match/GameStateMgr.h"
#include "game/match/MiniKestovaData.h"
#include "game/popups/UIBaseBTList.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/effects/UIExpression.h"
#include "matchui/widgets/UIGameSkillExplain.h"

namespace EXName {
namespace {

using Kestova::EDirection;
using Kestova::EGameState;
using Kestova::EVictoryType;
using Kestova::GameMgr;
using Kestova::UserData;
using MKBasic::UI::UIMgr;
namespace Music = Kestova::Music;

constexpr float FullHorizontal = 0.1f;
constexpr int FirstLesson = 0;

// In seconds.
constexpr float RoundCallTime = 2;
constexpr float FinalRallyCallDelay = 1.5f;
constexpr float ServeCallDelay = 2;
constexpr float VictoryEffectTime = 4;
constexpr float VictoryBannerTime = 3;
constexpr float CloseUpTime = 3;

MiniKestovaData& Match() {
    return *GameMgr::Instance().EXGameData;
}

EGameState State() {
    return GameStateMgr::Instance().GameState();
}

UIMgr& Windows() {
    return *Tonnel::Core::GameMainKestova::Ins->WinMgr;
}

void Announce(const std::string& effect, float seconds) {
    GameMgr::Instance().SoundEffectManger->CreateUIEffect(effect, {}, Windows().GetUIParent(MKBasic::UI::UIType::HUDUI),
                                                          seconds);
}

const char* BannerOf(EVictoryType victory) {
    switch (victory) {
        case EVictoryType::spring: return "UI/Fx-HengSao";
        case EVictoryType::whup: return "UI/Fx-DaSheng";
        case EVictoryType::strikeBack: return "UI/Fx-JueDiFanJi";
        default: return nullptr;
    }
}

}  // namespace

void UIGame::OnCreate() {
    GetNode().AddComponent<Kestova::UIBaseBTList>()->OnClick = {this, &UIGame::OnBTClickEvent};
    ExitGameWindowRect->SetActive(false);
    UIMoveDragControl.OnUIMoveControl.Add(this, &UIGame::OnUIMoveControl);
    Match().OnUpdateUseSkillList.Add(&UISkillStateView, &EXName::UISkillStateView::OnUpdateUseSkillList);

    UIGameScore.InitData();
    UISkillStateView.InitData();
    UIMoveDragControl.InitData(*this);
    RegisterEvents();
    PlayerSkill.InitData();
}

void UIGame::RegisterEvents() {
    EventManager::RegisterEvent(EventKey::Game_State_GoHall, {this, &UIGame::OnGameGoHall});
    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &UIGame::OnGameStart});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &UIGame::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &UIGame::OnGameOver});
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, &UIGame::OnGameOverAnim});
    EventManager::RegisterEvent(EventKey::Game_State_ScoreUpdate, {this, &UIGame::OnScoreUpdate});
    EventManager::RegisterEvent(EventKey::Game_My_MeetSpaceSkill,
                                {&PlayerSkill, &EXName::PlayerSkill::OnMeetSpaceSkill});
    EventManager::RegisterEvent(EventKey::Game_My_UserSpaceSkill,
                                {&PlayerSkill, &EXName::PlayerSkill::OnUserSpaceSkill});
}

void UIGame::OnStart() {
    Input::SetMultiTouch(true);
    UIEventListener::Get(AttackBT->GetNode()).onPointerClick = {this, &UIGame::OnAttackBT};
    ExitGameWindowRect->Parent()->SetActive(!UserData::Instance().isGuide);

    uIUltimateAnim = Windows().CreateUIByPath<Kestova::UIUltimateAnim>(UIPathDefine::UIUltimateAnim);
    UIMgr::SetUIParent(uIUltimateAnim->GetNode(), GetNode());
    UIGameSkillExplain = Windows().CreateUIByPath<::UIGameSkillExplain>(UIPathDefine::UIGameSkillExplain);
}

void UIGame::OnFrame() {
    MoveControl();
    UIGameScore.UpdatePlayerPower();
}

void UIGame::OnDestroy() {
    PlayerSkill.UnregisterEvent();
    if (IsSweptAway()) return;
    if (uIUltimateAnim) uIUltimateAnim->Close();
    if (UIGameSkillExplain) UIGameSkillExplain->Close();
}

void UIGame::SetPlayerData(KestoPlayer& player) {
    UIGameScore.SetSkillIconData(player);
    PlayerSkill.SetSpaceButton(player);
}

void UIGame::OnUIMoveControl(EDirection dir) {
    if (dir == EDirection::None) curHorizontal = 0;
    if (dir == EDirection::Left) curHorizontal = -FullHorizontal;
    if (dir == EDirection::Right) curHorizontal = FullHorizontal;
}

void UIGame::LeftControl(float value) {
    if (IsRightControl) return;
    curHorizontal = value;
    IsLeftControl = value != 0;
}

void UIGame::RightControl(float value) {
    if (IsLeftControl) return;
    curHorizontal = value;
    IsRightControl = value != 0;
}

void UIGame::MoveControl() {
    if (State() == EGameState::GameStart && Match().my) Match().my->OnMoveControl(curHorizontal / FullHorizontal);
}

void UIGame::OnAttackBT() {
    if (!AttackBT->IsInteractable()) return;
    if (State() != EGameState::MinGameEnd && Match().my) Match().my->OnAttack();

    const Node& button = AttackBT->GetNode();
    button.Child(0)->SetActive(true);
    for (const Ref<Particles>& ripple : button.GetComponentsInChildren<Particles>(Inactive::Include)) ripple->Play();
}

void UIGame::OnBTClickEvent(Node&, const std::string& name) {
    if (name == "ExitGameWindow") {
        PlayScaleAnim(ExitGameWindowRect->Child(1));
        ExitGameWindowRect->SetActive(true);
    }
    if (name == "ReturnGame" || name == "ExitGame") ExitGameWindowRect->SetActive(false);
    if (name == "ExitGame") GameStateMgr::Instance().GameForceToExit();
}

void UIGame::OnGameStart() {
    UIMoveDragControl.SetInteractable(true);
    SetShowAttack(true);
    AttackBT->SetInteractable(true);

    const int rally = Match().GetCurMinGameIndex();
    if (rally == 1 && Match().GetCurMaxGameIndex() == 1) Music::PlayEffect(Music::KickOff);
    if (UserData::Instance().isGuide && !UserData::GetGuideIsComplete(FirstLesson)) return;
    Announce(fmt::format("UI/Fx-Round{}", rally), RoundCallTime);
}

void UIGame::OnMinGameEnd() {
    curHorizontal = 0;
    OnScoreUpdate();
    if (State() == EGameState::MinGameEnd) CallNextRally();
    PlayerSkill.SpaceSkill(false);
}

void UIGame::OnScoreUpdate() {
    UIGameScore.UpdateScore(Match().gameSocre.curLeftScore, Match().gameSocre.curRightScore);
}

void UIGame::CallNextRally() {
    const int finalRally = Match().minGameCount * Match().minGameCount - 1;
    const int rally = Match().GetCurMinGameIndex();
    if (rally == finalRally) {
        WaitForTheDelay::WaitTime(*this, FinalRallyCallDelay, [] { Music::PlayEffect(Music::FinalRally); });
    } else if (rally < finalRally) {
        const bool leftServes = Match().ServeBallPlayer->GetChairType() == Kestova::EPlayerChair::Left;
        const int call = leftServes ? Music::ServeLeft : Music::ServeRight;
        WaitForTheDelay::WaitTime(*this, ServeCallDelay, [call] { Music::PlayEffect(call); });
    }
}

void UIGame::OnGameOver() {
    const bool isWin = Match().CurWinGamePlayer == Match().my;
    // The match is settled below, so there is nothing left to walk out of.
    ExitGameWindowRect->Parent()->SetActive(false);
    OnMinGameEnd();
    Match().SaveStandingsData();
    const bool hasBanner = ShowVictoryEffect();
    Match().AccountUpdate();
    Run(EndMatch(isWin, hasBanner));
}

bool UIGame::ShowVictoryEffect() {
    const char* banner = BannerOf(Match().CurVictoryType);
    if (!banner || !Match().CurWinPlayer->IsSelf()) return false;
    Announce(banner, VictoryEffectTime);
    return true;
}

Routine UIGame::EndMatch(bool isWin, bool hasBanner) {
    if (hasBanner) co_await Seconds(VictoryBannerTime);
    GameStateMgr::CameraAnim();
    GameOverAudio(isWin);
    co_await Seconds(CloseUpTime);
    ShowGmaeSettle();
}

void UIGame::OnGameOverAnim() {
    ExitGameWindowRect->Parent()->SetActive(false);
    UIMoveDragControl.SetInteractable(false);
    AttackBT->SetInteractable(false);
}

void UIGame::GameOverAudio(bool isWin) {
    Music::PlayEffect(isWin ? Music::Win : Music::Lose);
}

void UIGame::ShowGmaeSettle() {
    Windows().CreateUIByPath(UIPathDefine::UIMysticalBox);
}

}  // namespace EXName
