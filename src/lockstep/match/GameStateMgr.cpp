/*
 * Runs a networked match as a chain of states: `SetGameState` stores the new state and `Enter`
 * does its entry work, which acts on the match data, posts events and may itself move on to a
 * further state. `Lockstep` asks for changes from outside, while a later rally's start and a
 * rally's decision come from `OnFrameLogicUpdate` and `DecideRally`. What a replay must put back
 * lies in `state`, which the walk carries; `gameState` and the freeze requests lie outside it.
 */
#include "lockstep/match/GameStateMgr.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "game/view/AwayKit.h"
#include "game/view/CameraControl.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "net/login/NetCenter.h"

namespace Kestova {
namespace {

using OnlineGame::Define::WinType;
using Tonnel::Main::TNMain;

/// The seconds of each later round's clock that pass before its rally starts.
constexpr FixedPoint waitTime = 2;

MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

MKBasic::UI::UIMgr& Windows() {
    return *GameMgr::Instance().GameMain->WinMgr;
}

bool IsAtLogin() {
    return TNMain::Instance->curGameState() == TNMain::GameState::Login;
}

size_t IndexOf(EPlayerChair chair) {
    return static_cast<size_t>(chair);
}

}  // namespace

void GameStateMgr::Init() {
    NetCenter::OnBackLogine().Add(this, &GameStateMgr::OnBackLogine);
}

void GameStateMgr::SetGameState(EGameState nextState, const Action& OnAction) {
    if (nextState == gameState) return;
    // The new state is stored before its entry work runs, so that work can change it again, as
    // `TakeTheField` does when it ends in `GameStart`. `Lockstep::StartRound` then finds the first
    // rally already started and changes nothing.
    Enter(std::exchange(gameState, nextState));
    OnAction();
}

void GameStateMgr::Enter(EGameState previous) {
    switch (gameState) {
        case EGameState::TakeTheField: return TakeTheField();
        case EGameState::GameStart: return GameStart();
        case EGameState::MinGameEnd: return MinGameEnd();
        case EGameState::GameOver: return GameOver(previous == EGameState::GameStart);
        case EGameState::ExitGame: return ExitGame();
        case EGameState::GoHall: return GoHall();
        default: return;
    }
}

// Everything has to stand when this returns, since `Lockstep::Begin` saves the match's start right
// after it: first the court, then the ball, then the players, and last the rally's start, which
// uses them all.
void GameStateMgr::TakeTheField() {
    if (!IMatchHost::Current()) return Log::Error("RoomInfo is null");
    MiniKestovaData& match = Match();
    UserData& user = UserData::Instance();
    TNMain::Instance->SetCurGameState(AppState::NetGame);
    user.EnterGameTime = Time::RealNow();
    match.enterGameGrading = MiniKestovaData::GetGradingLevel();
    state = {};
    Unfreeze();
    Music::SwitchTrack(Music::HallMusic, Music::MatchMusic);

    LoadStaticModel();
    GameMgr::Instance().LoadSceneBG(user.MyRoleData->curSceneSkin.Value());
    match.Kesto();
    CreatePlayer(match.playerData[0], EPlayerChair::Left);
    CreatePlayer(match.playerData[1], EPlayerChair::Right);
    SetGameState(EGameState::GameStart);
}

void GameStateMgr::LoadStaticModel() {
    MiniKestovaData& match = Match();
    Windows().CreateUIByPath(UIPathDefine::UIGame);
    match.BuildCourt("Assets/Games/Kestova/Prefabs/SceneModel/StaticModel_OnLineGame.prefab",
                     "Assets/Games/Kestova/Prefabs/SceneModel/ScreenArea.prefab");
    match.GameBallNet = match.SiteModel->GetComponentInChildren<GameBallNet>();
}

void GameStateMgr::CreatePlayer(const MatchSeat& player, EPlayerChair chair) {
    MiniKestovaData& match = Match();
    const bool isLeft = chair == EPlayerChair::Left;
    const float baseline = GameConfigMgr::GameData->CommonNumData.areaLength();
    const Ref<Node> model =
        MiniKestovaData::Build(fmt::format(GameDefine::Prefab_RolePrefab, player.roleid), match.ModelRoot());
    (isLeft ? match.LeftPlayerModel : match.RightPlayerModel) = model;
    model->SetPosition({isLeft ? -baseline : baseline, 0, 0});
    if (!isLeft) model->SetLocalRotation({0, -180, 0});
    if (!isLeft && Kestova::AwayKit::IsWanted(match.playerData[0].roleid, player.roleid))
        Kestova::AwayKit::PutOn(*model);

    KestoPlayer& actor = *model->GetComponent<KestoPlayer>();
    actor.ChairType = chair;
    actor.InitFSCom();
}

void GameStateMgr::OnFrameLogicUpdate() {
    // At exactly 2 seconds the wait still goes on; the first step past that starts the rally.
    // `Lockstep::PlayStep` calls this after the match's own update, so the players first move in
    // the step that follows.
    if (!state.isWaitStartState || MKFrameSync::Componet::FSTime::Current().fixTime <= waitTime) return;
    state.isWaitStartState = false;
    SetGameState(EGameState::GameStart);
}

void GameStateMgr::GameStart() {
    // The last rally's strokes are dropped here and not at its end, because the settlement still
    // reads them through `GetBallTypeMy`.
    state = {};
    Match().OnGameStart();
    EventManager::PostEvent(EventKey::Game_State_Start);
}

void GameStateMgr::DecideRally(FixedPoint x) {
    if (gameState != EGameState::GameStart) return;
    // At x = -1.5 the ball is on the left, so the right chair wins; x = 0 counts for the left
    // chair. The score stays as it is until `Lockstep::EndRound` books the result.
    const bool hasRightWon = x < 0;
    Match().RallyWinner = hasRightWon ? EPlayerChair::Right : EPlayerChair::Left;
    if (IMatchHost* host = IMatchHost::Current()) {
        host->SendRoundGameEnd(hasRightWon ? WinType::WinChari1 : WinType::WinChair0);
    }
    SetGameState(EGameState::MinGameEnd);
}

void GameStateMgr::MinGameEnd() {
    Unfreeze();
    Match().OnMinGameOver();
    EventManager::PostEvent(EventKey::Game_State_MinGameEnd);
}

void GameStateMgr::GameOver(bool isRallyRunning) {
    Unfreeze();
    // From `GameStart` the rally's end has not run yet. From `MinGameEnd`, as when
    // `Lockstep::EndRound` settles the match, it has, and is not run twice.
    if (isRallyRunning) Match().OnMinGameOver();
    EventManager::PostEvent(EventKey::Game_State_GameOver);
}

void GameStateMgr::CameraAnim() {
    EventManager::PostEvent(EventKey::Game_State_GameOverAnim);
    GameMgr::Instance().SoundEffectManger->ClearAllEffect();
    Match().ShowOverhead(false);
}

void GameStateMgr::OnBackLogine(AppState previous, AppState next) {
    if (previous == AppState::NetGame && next == AppState::Login) ExitGame();
}

void GameStateMgr::ExitGame() {
    Match().ModelRoot()->SetActive(false);
    Unfreeze();
    GameMgr::Instance().SoundEffectManger->ClearAllEffect();
    CameraControl::Instance().ResetTransform();
    const bool isGradingNew = MiniKestovaData::GetGradingLevel() != Match().enterGameGrading;
    // The window is tried only when the level has changed and the login is not showing. If it
    // opens, the match data stays until `GoHall` or the next `Lockstep::Begin` clears it.
    if (!isGradingNew || IsAtLogin() || !Windows().CreateUIByPath(UIPathDefine::UIGameOverGrading)) GoHall();
    // `Lockstep` forgets its host and round on this event, so `IMatchHost::Current` still answers
    // during the steps above.
    EventManager::PostEvent(EventKey::Game_State_Exit);
    GameMgr::ReportPlayTime();
}

void GameStateMgr::GoHall() {
    if (!IsAtLogin()) TNMain::Instance->SetCurGameState(AppState::Hall);
    if (!Windows().GetUIByPath(UIPathDefine::UIGuideView)) Windows().CloseAll();
    Match().ExitGame();
    EventManager::PostEvent(EventKey::Game_State_GoHall);
    if (!IsAtLogin()) GameMgr::Instance().OpenHall();
    CameraControl::Instance().ResetTransform();
}

void GameStateMgr::RecordBothBallType(EPlayerChair chair, EAttackBallType type) {
    if (chair != EPlayerChair::None) state.playerBallType.at(IndexOf(chair)) = type;
}

EAttackBallType GameStateMgr::GetBallTypeMy(EPlayerChair chair) const {
    return chair == EPlayerChair::None ? EAttackBallType::None : state.playerBallType.at(IndexOf(chair));
}

void GameStateMgr::RecordTimeScale(EPlayerChair chair, bool isScale) {
    if (chair == EPlayerChair::None || (isScale && gameState != EGameState::GameStart)) return;
    playerIsTimeScale.at(IndexOf(chair)) = isScale;
    // Left asks and time stops; Right asks too and nothing changes. Left lets go, but Right still
    // holds it, so time stays stopped until Right lets go as well. Letting go is accepted in any
    // state.
    if (!playerIsTimeScale.at(IndexOf(Opposite(chair)))) Time::SetScale(isScale ? 0 : 1);
}

// A request that outlived its rally would keep the next freeze from ever ending.
void GameStateMgr::Unfreeze() {
    playerIsTimeScale = {};
    Time::SetScale(1);
}

}  // namespace Kestova
