/*
 * Moves a local match through its states, from the tutorial or the walk onto the field, through
 * the rallies, to the exit. SetGameState is the hub: it stores the new state and runs its step.
 * Some steps lead on at once and others by EnterAfter, so rallies alternate between GameStart and
 * MinGameEnd until the match data says that the game is over. The steps share that data and two
 * maps, of strokes and of freeze requests, which TearDown empties on leaving.
 */
#include "localmatch/match/GameStateMgr.h"

#include <utility>

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/AwayKit.h"
#include "game/view/CameraControl.h"
#include "localmatch/ai/PlayerAIControl.h"
#include "localmatch/match/LocalPath.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/PlayerBehaviour.h"
#include "localmatch/player/PlayerEnterSite.h"

namespace EXName {
namespace {

using Kestova::CameraControl;
using Kestova::GameConfigMgr;
using Kestova::GameMgr;
using Kestova::UserData;
using Tonnel::Main::TNMain;

constexpr float SecondsToNextRally = 2;
constexpr float SecondsToGameOver = 1;
constexpr float CloseUpSize = 3;
constexpr int LeagueCourt = 999;
constexpr int BeachCourt = 1000;
constexpr int RooftopCourt = 1001;

/// A lesson in which the player only serves, and those in which the opponent plays by itself.
constexpr int ServeLesson = 1;
constexpr std::array SparringLessons{GameStateMgr::CommonSkill, GameStateMgr::MediumSkill, GameStateMgr::Ultimate};

MiniKestovaData& Match() {
    return *GameMgr::Instance().EXGameData;
}

MKBasic::UI::UIMgr& Windows() {
    return *GameMgr::Instance().GameMain->WinMgr;
}

bool IsLoggedOut() {
    return TNMain::Instance->curGameState() == TNMain::GameState::Login;
}

float Baseline() {
    return GameConfigMgr::GameData->CommonNumData.areaLength();
}

void Stand(PlayerBehaviour& player, float x) {
    player.SetPos({x, PlayerBehaviour::StandingHeight, 0});
}

}  // namespace

void GameStateMgr::Init() {
    if (LoginDrops) LoginDrops().Add(this, &GameStateMgr::OnBackLogine);
}

void GameStateMgr::SetGameState(EGameState next) {
    // Asking for the current state again does nothing. The new state is stored before its step
    // runs, because a step may itself set the next one, as EnterGuide does; storing it afterwards
    // would overwrite that.
    if (next == gameState) return;
    gameState = next;
    switch (next) {
        case EGameState::Guide:
            if (!NextLesson) Fail("the tutorial has no lessons to give");
            return EnterGuide(NextLesson());
        case EGameState::TakeTheField: return TakeTheField();
        case EGameState::GameStart: return GameStart();
        case EGameState::MinGameEnd: return MinGameEnd();
        case EGameState::ExitGame: return ExitGame();
        case EGameState::GameOver: return GameOver();
        case EGameState::GoHall: return GoHall();
        default: return;
    }
}

void GameStateMgr::EnterAfter(float seconds, EGameState next) {
    GameMgr::WaitTime(*this, seconds, [this, next] { SetGameState(next); });
}

void GameStateMgr::EnterGuide(int lesson) {
    MiniKestovaData& match = Match();
    const Kestova::PlayerData& profile = *UserData::Instance().MyRoleData;
    GameMgr::Instance().SingleGameMode = true;
    match.enterGameGrading = MiniKestovaData::GetGradingLevel();
    LoadStaticModel();
    GameMgr::Instance().LoadSceneBG(profile.curSceneSkin.Value());
    DirectLesson();

    // The left kind has to be set before the right player is built, since CreatePlayer compares
    // the two for the away kit.
    match.myStruct.kind = profile.curRoleKind.Value();
    match.enemyStruct.kind = TutorialOpponent;
    const Ref<PlayerBehaviour> left = CreatePlayer(EPlayerChair::Left, match.myStruct.kind);
    const Ref<PlayerBehaviour> right = CreatePlayer(EPlayerChair::Right, match.enemyStruct.kind);

    const bool isSparring = std::count(SparringLessons.begin(), SparringLessons.end(), lesson) > 0;
    // The first rally skips the entrance and starts at once, with the right player serving from
    // the middle of its half. In the serving and sparring lessons both walk on and the left player
    // serves. Any other lesson gets its two players, but neither their places nor a server are set
    // here.
    if (lesson == FirstRally) {
        Stand(*left, -Baseline());
        Stand(*right, Baseline() / 2);
        match.enemy = match.ServeBallPlayer = right;
        SetGameState(EGameState::GameStart);
    } else if (lesson == ServeLesson || isSparring) {
        if (isSparring) right->GetNode().AddComponent<PlayerAIControl>();
        WalkOn(*left);
        WalkOn(*right);
        match.my = match.ServeBallPlayer = left;
    }
}

void GameStateMgr::TakeTheField() {
    MiniKestovaData& match = Match();
    TNMain::Instance->SetCurGameState(AppState::LocalGame);
    match.enterGameGrading = MiniKestovaData::GetGradingLevel();
    LoadStaticModel();
    LoadGameBackground();

    WalkOn(*CreatePlayer(EPlayerChair::Left, match.myStruct.kind));
    WalkOn(*CreatePlayer(EPlayerChair::Right, match.enemyStruct.kind));
    if (GameConfigMgr::GameMainConfig().rightPlayIsAI) match.RightPlayer->AddComponent<PlayerAIControl>();
}

void GameStateMgr::LoadStaticModel() {
    MiniKestovaData& match = Match();
    Windows().CreateUIByPath(LocalPath(UIPathDefine::UIGame));
    match.BuildCourt("Assets/Games/Kestova/Prefabs/SceneModel/StaticModel.prefab",
                     "Assets/Games/Kestova/EXPrefabs/SceneModel/ScreenArea.prefab");
}

int GameStateMgr::DrawCourt() {
    // The draw is remembered so that LoadGameBackground can load the same court later. The league
    // has one court of its own; other modes draw between two.
    drawnCourt = LeagueCourt;
    if (GameMode != EGameMode::SuperLeague) drawnCourt = Util::RandomBool(50) ? BeachCourt : RooftopCourt;
    return drawnCourt;
}

void GameStateMgr::LoadGameBackground() {
    // One drawn for another mode, by a matching that was cancelled, does not count.
    if (drawnCourt == 0 || (drawnCourt == LeagueCourt) != (GameMode == EGameMode::SuperLeague)) DrawCourt();
    // Handing the court over puts 0 back, which stands for nothing drawn, so the next match draws
    // afresh.
    GameMgr::Instance().LoadSceneBG(std::exchange(drawnCourt, 0));
}

Ref<PlayerBehaviour> GameStateMgr::CreatePlayer(EPlayerChair chair, int kind) {
    MiniKestovaData& match = Match();
    const Ref<Node> node =
        MiniKestovaData::Build(LocalPath(fmt::format(GameDefine::Prefab_RolePrefab, kind)), match.ModelRoot());
    (chair == EPlayerChair::Left ? match.LeftPlayer : match.RightPlayer) = node;
    if (chair == EPlayerChair::Right) node->SetLocalRotation({0, -180, 0});
    if (chair == EPlayerChair::Right && Kestova::AwayKit::IsWanted(match.myStruct.kind, kind))
        Kestova::AwayKit::PutOn(*node);
    Ref<PlayerBehaviour> player = node->GetComponent<PlayerBehaviour>();
    player->ChairType = chair;
    return player;
}

void GameStateMgr::WalkOn(PlayerBehaviour& player) {
    Stand(player, player.Side() * Baseline());
    player.GetNode().AddComponent<PlayerEnterSite>();
}

void GameStateMgr::GameStart() {
    // This runs for each rally and not just the first, because MinGameEnd leads back here.
    // Listeners hear of the start only after the data has been reset.
    Match().ResetData();
    Match().OnGameStart();
    EventManager::PostEvent(EventKey::Game_State_Start);
}

void GameStateMgr::MinGameEnd() {
    Time::SetScale(1);
    // A request that outlived its rally would keep the next freeze from ever ending.
    playerIsTimeScale.clear();
    Match().OnMinGameOver();
    EventManager::PostEvent(EventKey::Game_State_MinGameEnd);
    // Read after OnMinGameOver has had its turn. When the match is over, the recorded strokes are
    // kept until TearDown; otherwise they are cleared before the next rally.
    if (Match().IsOverGame) {
        EnterAfter(SecondsToGameOver, EGameState::GameOver);
        return;
    }
    playerBallType.clear();
    EnterAfter(SecondsToNextRally, EGameState::GameStart);
}

void GameStateMgr::GameOver() {
    Time::SetScale(1);
    EventManager::PostEvent(EventKey::Game_State_GameOver);
}

void GameStateMgr::CameraAnim() {
    EventManager::PostEvent(EventKey::Game_State_GameOverAnim);
    GameMgr::Instance().SoundEffectManger->ClearAllEffect();
    Match().ShowOverhead(false);
    // The close-up goes to the left player, whatever the result.
    CameraControl::Instance().ShotBehavior(Vector2(Match().LeftPlayer->Position()), CloseUpSize);
}

void GameStateMgr::GameForceToExit() {
    Match().GameForceToExit();
    SetGameState(EGameState::ExitGame);
}

void GameStateMgr::OnBackLogine(AppState previous, AppState state) {
    // The tutorial's matches leave the application's state as it is.
    const bool isInMatch = previous == AppState::LocalGame || Match().SiteModel;
    if (isInMatch && state == AppState::Login) SetGameState(EGameState::ExitGame);
}

void GameStateMgr::ExitGame() {
    GameMgr::Instance().SoundEffectManger->ClearAllEffect();
    // GoHall is called directly and not through SetGameState, so the state stays ExitGame. The
    // exit event goes out after the teardown.
    GameMode == EGameMode::SuperLeague ? GoSuperLeague() : GoHall();
    EventManager::PostEvent(EventKey::Game_State_Exit);
    GameMgr::ReportPlayTime();
}

void GameStateMgr::GoHall() {
    TearDown();
    // After a logout the teardown is still done, but no hall is opened over the login.
    if (!IsLoggedOut()) GameMgr::Instance().OpenHall();
}

void GameStateMgr::GoSuperLeague() {
    TearDown();
    if (!IsLoggedOut()) Windows().CreateUIByPath(UIPathDefine::UISuperLeague);
}

void GameStateMgr::TearDown() {
    StopRoutines();
    playerIsTimeScale.clear();
    playerBallType.clear();
    Time::SetScale(1);

    // Setting Hall after a logout would replace the Login state that the checks after TearDown
    // rely on.
    if (!IsLoggedOut()) TNMain::Instance->SetCurGameState(AppState::Hall);
    // While the guide view is open, no window is closed here.
    if (!Windows().GetUIByPath(UIPathDefine::UIGuideView)) Windows().CloseAll();
    Match().ExitGame();
    EventManager::PostEvent(EventKey::Game_State_GoHall);
    CameraControl::Instance().ResetTransform();
}

EAttackBallType GameStateMgr::GetBallTypeMy(EPlayerChair chair) const {
    // A chair without an entry gives None, and the check keeps at() from throwing.
    const bool isRecorded = chair != EPlayerChair::None && playerBallType.contains(chair);
    return isRecorded ? playerBallType.at(chair) : EAttackBallType::None;
}

EAttackBallType GameStateMgr::GetBallTypeEnemy(EPlayerChair chair) const {
    return chair == EPlayerChair::None ? EAttackBallType::None : GetBallTypeMy(GetEnemy(chair));
}

// Time stands still while either chair asks for it. If left freezes and then right, left's release
// changes nothing because right's request still stands, and right's release sets the scale back to
// 1. A freeze is accepted only in the GameStart state, a release in any.
void GameStateMgr::RecordTimeScale(EPlayerChair chair, bool isScale) {
    if (isScale && gameState != EGameState::GameStart) return;
    playerIsTimeScale[chair] = isScale;
    // Indexing adds a chair that is missing as false, which counts as no request.
    if (!playerIsTimeScale[GetEnemy(chair)]) Time::SetScale(isScale ? 0 : 1);
}

}  // namespace EXName
