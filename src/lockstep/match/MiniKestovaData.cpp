/*
 * Keeps a networked match's players, balls and score, and carries out what `GameStateMgr` and
 * `Lockstep` ask of them. A rally runs from `OnGameStart` through one `OnFrameLogicUpdate` per
 * logic step to `OnMinGameOver`; `UpdateUserScore` then books the result, and `GameSettle` closes
 * the match. `WalkState` passes the rally's state through a walk that saves, hashes or restores
 * it. The first entry of `ballList` is the main ball, `kestovaCode`, and those after it are
 * copies. After `ExitGame` players and balls are missing until the next court is built.
 */
#include "lockstep/match/MiniKestovaData.h"

#include "data/GameConfigMgr.h"
#include "game/GameMgr.h"
#include "game/fixed/FSPhysicsManager.h"
#include "game/fixed/Register.h"
#include "game/match/Settlement.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/AutoServeBall.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {
namespace {

using namespace MKFrameSync::Componet;
using OnlineGame::Define::WinType;

constexpr int PointsPerGame = 5;
// The games that one side has to win, not the most that are played: `Leader` gives the match to
// whoever reaches 2.
constexpr int GamesPerMatch = 2;
/// The winner's chair in the settlement of a match that nobody won.
constexpr int NobodysChair = 3;

}  // namespace

Ref<Node> MiniKestovaData::Kesto() {
    if (!kestovaCode) {
        kestovaCode = CreateBall();
        kestovaCode->InitFSCom();
    }
    return kestovaCode->GetNode();
}

Ref<KestovaBehaviour> MiniKestovaData::CreateBall() {
    const Ref<Node> node = FSComponet::CreatGo("Assets/Games/Kestova/Prefabs/Kesto.prefab",
                                               [this](const std::string& path) { return Build(path, ModelRoot()); });
    node->SetRotation(NewBallRotation);
    Ref<KestovaBehaviour> ball = node->GetComponent<KestovaBehaviour>();
    ball->JumpTo(Fix64Vector2::Vector3ToFix64Vector2(NewBallPosition));
    AddBallBehaviour(*ball);
    return ball;
}

Ref<KestoPlayer> MiniKestovaData::PlayerAt(EPlayerChair chair) const {
    if (chair == EPlayerChair::None) return nullptr;
    return (chair == EPlayerChair::Left ? LeftPlayer : RightPlayer).As<KestoPlayer>();
}

int MiniKestovaData::GetEnemyKind(EPlayerChair chair) const {
    return (chair == EPlayerChair::Left ? RightPlayer : LeftPlayer)->Kind();
}

void MiniKestovaData::AddPlayerData(const Ref<IPlayerBehaviour>& player) {
    // `PlayerList` sets the order in which the players move within a step, so both devices must
    // register them in the same one.
    Register::AddOnce(PlayerList, *player);
    (player->GetChairType() == EPlayerChair::Left ? LeftPlayer : RightPlayer) = player;
    if (player->IsSelf()) selfPlayer = player;
    GameMgr::Instance().InitializeOver();
}

void MiniKestovaData::AddBallBehaviour(KestovaBehaviour& ball) {
    Register::AddOnce(ballList, ball);
}

void MiniKestovaData::RemoveBallBehaviour(const KestovaBehaviour& ball) {
    Register::RemoveFirst(ballList, ball);
}

void MiniKestovaData::InitGameConfig() {
    minGameCount = PointsPerGame;
    maxGameCount = GamesPerMatch;
}

void MiniKestovaData::OnGameStart() {
    ModelRoot()->SetActive(true);
    Kesto()->SetActive(true);
    RallyWinner = EPlayerChair::None;
    for (const Ref<IPlayerBehaviour>& player : PlayerList) player->OnGameStart();
    kestovaCode->ResetRally();
    if (IsServeBall || !ServeBallPlayer) return;

    // Now and not in the first step, in which the players move first and could strike it where it fell.
    HoldBallForServe();
    // A player who serves again already has the component, and only its countdown starts anew.
    autoServe = ServeBallPlayer->GetNode().GetOrAddComponent<AutoServeBall>();
    autoServe->StartCountdown();
}

void MiniKestovaData::OnFrameLogicUpdate() {
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    // This order must be the same on both devices. The players move first, so an unserved ball is
    // held at the server's new position before the ball has its own update.
    for (const Ref<IPlayerBehaviour>& player : PlayerList) player->OnUpdate();
    if (!IsServeBall) HoldBallForServe();
    kestovaCode->DoFrameUpdate();
    // Null when the rally began without a countdown, and also when it was decided earlier in this
    // very step, since `OnMinGameOver` drops it.
    if (autoServe) autoServe->OnFrameLogicUpdate();
    GameBallNet->OnFrameUpdate();
}

void MiniKestovaData::HoldBallForServe() {
    if (!GameConfigMgr::GameMainConfig().IsFollwBall) return;
    kestovaCode->SetFollowing(ServeBallPlayer.As<KestoPlayer>()->ServePosition());
}

// The players first: one whose ultimate is cut short gives the ball back.
void MiniKestovaData::OnMinGameOver() {
    for (const Ref<IPlayerBehaviour>& player : PlayerList) player->OnGameOver();
    if (kestovaCode) kestovaCode->ResetRally();
    // The net flag is not a member of this object and would carry over into the next rally, so it
    // is cleared along with the serve flag.
    IsServeBall = ::GameBallNet::IsComeNet() = false;
    autoServe = nullptr;
}

bool MiniKestovaData::UpdateUserScore(WinType winType) {
    EPlayerChair winner = EPlayerChair::None;
    if (winType == WinType::WinChair0) winner = EPlayerChair::Left;
    if (winType == WinType::WinChari1) winner = EPlayerChair::Right;
    // The loser serves next: after `WinChair0` Left is the winner and Right serves. A result
    // without a winner leaves both as they were.
    if (winner != EPlayerChair::None) {
        WinPlayer = PlayerAt(winner);
        ServeBallPlayer = PlayerAt(Opposite(winner));
    }
    return CountRally(winner);
}

// Points decide only a match that has ended early.
Ref<IPlayerBehaviour> MiniKestovaData::Leader() const {
    if (gameSocre.curLeftWinGame >= maxGameCount) return LeftPlayer;
    if (gameSocre.curRightWinGame >= maxGameCount) return RightPlayer;
    // With one game each and 6 points to 8, nobody has reached 2 games, so the right player leads
    // on points. Level points give no leader.
    if (gameSocre.allLeftScore == gameSocre.allRightScore) return nullptr;
    return gameSocre.allLeftScore > gameSocre.allRightScore ? LeftPlayer : RightPlayer;
}

MatchOutcome MiniKestovaData::Outcome() const {
    const KestoPlayer& player = *PlayerAt(selfChair);
    const bool isLeft = selfChair == EPlayerChair::Left;
    return {.isWin = CurWinPlayer == selfPlayer,
            .ownPoints = isLeft ? gameSocre.allLeftScore : gameSocre.allRightScore,
            .opponentPoints = isLeft ? gameSocre.allRightScore : gameSocre.allLeftScore,
            .ownKind = player.Kind(),
            .opponentKind = GetEnemyKind(selfChair),
            .lastStroke = GameStateMgr::Instance().GetBallTypeMy(selfChair),
            .wasFarBehind = Settlement::WasFarBehind(player.GameRecordScore, selfChair, minGameCount),
            .gold = curAddGold,
            .experience = curAddPlayerExp,
            .smashCount = player.smashCount(),
            .triggerSkillCount = player.triggerSkillCount(),
            .spaceSkillCount = player.spaceSkillCount()};
}

void MiniKestovaData::GameSettle(bool isExitGame, bool hasOpponentLeft) {
    if (!IsSettled()) {
        // An abandoned match has no winner, whatever the score. An opponent who has left gives the
        // win to the own player, even one who is behind; only otherwise does the score count.
        WinPlayer = CurWinPlayer = isExitGame ? nullptr : hasOpponentLeft ? selfPlayer : Leader();
        const MatchOutcome unpaid = Outcome();
        UpdateCurGold(unpaid.ownPoints, unpaid.opponentPoints);

        // Taken a second time because `Outcome` copies the gold, which `UpdateCurGold` works out
        // from the points of the first.
        const MatchOutcome outcome = Outcome();
        CurVictoryType = Settlement::SaveStandings(outcome);
        Settlement::SettleCommonMatch(outcome);
        Settlement::CreditTasks(outcome);
        // As in the local match, the bars show the levels that the match has earned.
        UIGameSettleViewData = GetSettleData();
    }
    GameStateMgr::Instance().SetGameState(EGameState::GameOver);
}

UIGameSettleViewData MiniKestovaData::GetSettleData() const {
    Kestova::UIGameSettleViewData data = Settlement::ViewData(Outcome());
    data.chair = CurWinPlayer ? static_cast<int>(CurWinPlayer->GetChairType()) : NobodysChair;
    return data;
}

void MiniKestovaData::OnRevive() {
    TakeBackLastPoint();
    CurWinPlayer = nullptr;
}

void MiniKestovaData::ExitGame() {
    Clear();
    // The nodes last to the end of the frame, in which the next match may already cast rays.
    FSPhysicsManager::ClearCollision();
    PlayerList.clear();
    ballList.clear();
    selfPlayer = LeftPlayer = RightPlayer = ServeBallPlayer = WinPlayer = CurWinPlayer = nullptr;
    kestovaCode = nullptr;
    autoServe = nullptr;
    CurVictoryType = EVictoryType::none;
    UIGameSettleViewData.reset();
}

// The rain's copies come and go within a rally, so how many there are is part of the state; they are alike, and any of
// them can take the place of another.
void MiniKestovaData::WalkState(StateWalk& walk) {
    walk(IsServeBall);
    walk(RallyWinner);
    walk(::GameBallNet::IsComeNet());
    PlayerAt(EPlayerChair::Left)->WalkState(walk);
    PlayerAt(EPlayerChair::Right)->WalkState(walk);
    // The main ball is not counted. The count is walked before the balls, because on a restore the
    // list must have its saved length before each ball reads its part. When three copies were
    // saved and only the main ball is left, `copies` turns from 0 to 3 and `KeepCopies` builds
    // three; on a save it changes nothing.
    auto copies = std::ssize(ballList) - 1;
    walk(copies);
    KeepCopies(copies);
    for (const Ref<KestovaBehaviour>& ball : ballList) ball->WalkState(walk);
}

// Each pass has to change `ballList`, or the loops would not end: `CreateBall` adds an entry, and
// `Remove` must take one out. The newest goes first, so the main ball at the front stays.
void MiniKestovaData::KeepCopies(ptrdiff_t count) {
    while (std::ssize(ballList) - 1 > count) ballList.back()->Remove();
    while (std::ssize(ballList) - 1 < count) {
        const Ref<KestovaBehaviour> copy = CreateBall();
        copy->isClone = true;
        copy->FSTransform->mShowType = MKFrameSync::Componet::FSTransform::ShowType::Tween;
    }
}

// Kept apart from `WalkState`, which also runs for saving and hashing. `Lockstep` calls this once
// the whole state is back in place.
void MiniKestovaData::OnStateRestored() {
    PlayerAt(EPlayerChair::Left)->OnStateRestored();
    PlayerAt(EPlayerChair::Right)->OnStateRestored();
    for (const Ref<KestovaBehaviour>& ball : ballList) ball->OnStateRestored();
}

}  // namespace Kestova
