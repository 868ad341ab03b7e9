/*
 * Runs the local match's screen: it gathers the move and stroke input for the own player and leads
 * from the end of a rally to the settlement. The move controls write `curHorizontal`, and
 * `OnFrame` hands it to the player while the state is `GameStart`. `OnCreate` has to run first,
 * since it publishes the screen in `GameMgr`, subscribes to the pad and sets up the widgets. The
 * exit dialog stops the match through the time scale, with the scale to go back to kept in
 * `scaleBeforeQuestion`.
 */
#include "matchui/UIGame.h"

#include "data/UIPathDefine.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "localmatch/skills/KestoSkillBase.h"
#include "matchui/effects/UIExpression.h"

namespace EXName {
namespace {

using Kestova::EDirection;
using Kestova::EGameState;
using Kestova::GameMgr;
using MKBasic::UI::UIMgr;

// The pad stores plus or minus this value and `MoveControl` divides by it, so a press to the left
// is kept as -0.1 and reaches the player as -1.
constexpr float FullHorizontal = 0.1f;
/// What leaving costs: a league match is lost, any other one does not count.
constexpr int LeagueLeaveText = 3202;
constexpr int LocalLeaveText = 3205;

// Needs `EXGameData` to be set already, as `OnCreate` subscribes through it.
MiniKestovaData& LocalMatch() {
    return *GameMgr::Instance().EXGameData;
}

EGameState State() {
    return GameStateMgr::Instance().GameState();
}

UIMgr& Windows() {
    return *Tonnel::Core::GameMainKestova::Ins->WinMgr;
}

}  // namespace

void UIGame::OnCreate() {
    MatchScreen::OnCreate();
    // `PlayerSkill::SetSpaceButton` reaches the skill atlas through this pointer, so it must be
    // set before `SetPlayerData` is called.
    GameMgr::Instance().EXUIGame = this;
    UIMoveDragControl.OnUIMoveControl.Add(this, &UIGame::OnUIMoveControl);
    LocalMatch().OnUpdateUseSkillList.Add(&UISkillStateView, &EXName::UISkillStateView::OnUpdateUseSkillList);

    UIGameScore.InitData();
    UISkillStateView.InitData();
    UIMoveDragControl.InitData(*this);
    PlayerSkill.InitData();
}

void UIGame::OnStart() {
    MatchScreen::OnStart();
    UIEventListener::Get(AttackBT->GetNode()).onPointerClick = {this, &UIGame::OnAttackBT};
    OpenOverlays();
}

void UIGame::OnFrame() {
    // An ultimate that lets the match run again on the clock must not run it under the question; a match that has
    // been left, by the dialog or by a drop to the login, keeps the time that its tear-down has set.
    if (scaleBeforeQuestion && Time::Scale() != 0 && State() == EGameState::GameStart) OnExitQuestion(true);
    MoveControl();
    UIGameScore.UpdatePlayerPower();
}

void UIGame::SetPlayerData(KestoPlayer& player) {
    UIGameScore.SetSkillIconData(player);
    PlayerSkill.SetSpaceButton(player);
}

void UIGame::RegisterSkill(Kestova::EPlayerChair chair, KestoSkillBase& skill) {
    UISkillStateView.RegisterSkill(chair, skill);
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

// Passes the input on in every frame of a running rally, 0 included, so that the player also
// learns of a release.
void UIGame::MoveControl() {
    if (State() == EGameState::GameStart && LocalMatch().my)
        LocalMatch().my->OnMoveControl(curHorizontal / FullHorizontal);
}

void UIGame::OnAttackBT() {
    if (!AttackBT->IsInteractable()) return;
    // Between rallies the press is still shown, but no stroke is passed on.
    if (State() != EGameState::MinGameEnd && LocalMatch().my) LocalMatch().my->OnAttack();
    ShowStrikePress();
}

const Kestova::MatchData& UIGame::Match() const {
    return LocalMatch();
}

bool UIGame::IsOwnServe() const {
    return LocalMatch().ServeBallPlayer == LocalMatch().my;
}

void UIGame::LeaveMatch() {
    GameStateMgr::Instance().GameForceToExit();
}

int UIGame::LeaveQuestion() const {
    return GameStateMgr::Instance().GameMode == Kestova::EGameMode::SuperLeague ? LeagueLeaveText : LocalLeaveText;
}

// Opened at scale 1, the dialog stores 1 and sets 0. If an ultimate then sets 0.5, `OnFrame` calls
// this again, which stores 0.5 and stops the match once more; closing the dialog then gives 0.5.
void UIGame::OnExitQuestion(bool isAsking) {
    if (isAsking) {
        // Asked again while asking, the match keeps the scale that it had before the first question.
        if (!scaleBeforeQuestion || Time::Scale() != 0) scaleBeforeQuestion = Time::Scale();
        Time::SetScale(0);
    } else if (scaleBeforeQuestion) {
        // The exchange empties the stored scale, so a second closing changes nothing and `OnFrame`
        // stops guarding the time.
        Time::SetScale(*std::exchange(scaleBeforeQuestion, std::nullopt));
    }
}

void UIGame::CameraAnim() {
    GameStateMgr::CameraAnim();
}

void UIGame::OnMinGameEnd() {
    curHorizontal = 0;
    OnScoreUpdate();
    // `OnGameOver` runs this method too, so the state decides whether another rally is called.
    if (State() == EGameState::MinGameEnd) CallNextRally();
    PlayerSkill.SpaceSkill(false);
}

void UIGame::OnScoreUpdate() {
    UIGameScore.UpdateScore(LocalMatch().gameSocre.curLeftScore, LocalMatch().gameSocre.curRightScore);
}

void UIGame::OnGameOver() {
    OnMinGameEnd();
    LocalMatch().SaveStandingsData();
    LocalMatch().AccountUpdate();
    // The winner is compared before the routine starts, and `EndMatch` keeps the result as its own
    // bool while it waits.
    Run(EndMatch(LocalMatch().CurWinGamePlayer == LocalMatch().my));
}

void UIGame::ShowGmaeSettle() {
    Windows().CreateUIByPath(UIPathDefine::UIMysticalBox);
}

}  // namespace EXName
