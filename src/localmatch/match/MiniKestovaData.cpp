/*
 * Runs the rules of a local match on one shared state: ball, players, score and flags. ResetData
 * prepares a serve, OnGameStart sets the limits, OnUpdate steps colliders and players, and
 * OnMinGameOver decides the point and whether the match is over. The winner and the next server
 * are picked from my and enemy, so both must be assigned before a rally is decided. ExitGame drops
 * the references and flags before the next match.
 */
#include "localmatch/match/MiniKestovaData.h"

#include "data/GameConfigMgr.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/match/KestoCollider.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/player/AutoServeBall.h"
#include "localmatch/player/IPlayerBehaviour.h"

namespace EXName {
namespace {

using Kestova::GameConfigMgr;
using Kestova::KestoCollider;
using Kestova::UserData;

/// The seconds for which an AI holds its serve.
constexpr float ShortestServeWait = 0.5f;
constexpr float LongestServeWait = 5;

/// Drops what has been destroyed. The calls may add to the list, or destroy more.
template <class T>
void ForEachLiving(std::vector<Ref<T>>& list, void (T::*step)()) {
    std::erase_if(list, [](const Ref<T>& member) { return !member; });
    // Index and size are read afresh on each pass, so a member appended by a call is reached too
    // and a reallocation does no harm; one destroyed on the way is skipped as empty.
    for (size_t index = 0; index < list.size(); ++index) {
        if (T* member = list[index]) (member->*step)();
    }
}

}  // namespace

Ref<Node> MiniKestovaData::Kesto() {
    if (kesto) return kesto;
    const auto ball =
        Kestova::GameMgr::Instance().Assets->Load<Template>("Assets/Games/Kestova/EXPrefabs/Kesto.prefab");
    if (!ball) return nullptr;
    // It wakes only once it is known here, since its own set-up may ask for it.
    const Ref<Node> cradle = Node::Create("cradle");
    cradle->SetActive(false);
    kesto = ball->Instantiate(cradle);
    kesto->SetLocalScale(1);
    kesto->SetLocalPosition(NewBallPosition);
    // The ball can wake from here on. As kesto already points to it, a nested call to Kesto()
    // returns this node instead of making a second ball.
    kesto->SetParent(ModelRoot());
    kesto->SetRotation(NewBallRotation);
    cradle->DestroyNow();
    return kesto;
}

Ref<KestovaBehaviour> MiniKestovaData::KestovaCode() const {
    return Kestova.As<KestovaBehaviour>();
}

int MiniKestovaData::GetEnemyKind(EPlayerChair chair) const {
    return (chair == EPlayerChair::Left ? enemy : my)->Kind();
}

void MiniKestovaData::AddPlayerData(const Ref<IPlayerBehaviour>& player) {
    if (std::find(PlayerList.begin(), PlayerList.end(), player.Get()) == PlayerList.end()) PlayerList.push_back(player);
}

void MiniKestovaData::ResetData() {
    if (!Kestova) return;
    if (my) my->OnMoveControl(0);
    IsServeBall = false;
    // With the clock at 100, the wait ends somewhere between 100.5 and 105.
    AIServeBallWait = Time::Now() + Util::RandomFloat(ShortestServeWait, LongestServeWait);
    ForEachLiving(KestoColliderList, &KestoCollider::ResetData);
    Kestova->OnResetGame();
}

void MiniKestovaData::OnGameStart() {
    ModelRoot()->SetActive(true);
    Kesto()->SetActive(true);
    ForEachLiving(PlayerList, &IPlayerBehaviour::ResetPower);
    if (UserData::Instance().isGuide) {
        minGameCount = maxGameCount = 1;
        return;
    }
    ReadLimits();
    if (!IsServeBall && ServeBallPlayer) Util::AddComponent<AutoServeBall>(ServeBallPlayer->GetNode());
}

void MiniKestovaData::ReadLimits() {
    Vector2 limits;
    if (GameStateMgr::Instance().GameMode == EGameMode::SuperLeague) {
        const auto* league = Kestova::SuperLeagueData::Instance().curGameConfig();
        if (!league) Fail("the player is in no league");
        limits = league->roundNumber;
    } else {
        // kind counts from 1, so kind 1 reads entry 0.
        limits = GameConfigMgr::GameData->LevelDataList.at(UserData::Instance().GetLocalGameData().kind - 1).GameCount;
    }
    maxGameCount = static_cast<int>(limits.x);
    minGameCount = static_cast<int>(limits.y);
}

void MiniKestovaData::OnUpdate() {
    const EGameState state = GameStateMgr::Instance().GameState();
    if (state == EGameState::None || state == EGameState::MinGameEnd || state == EGameState::GameOver) return;
    ForEachLiving(KestoColliderList, &KestoCollider::OnUpdate);
    ForEachLiving(PlayerList, &IPlayerBehaviour::OnUpdate);
    if (!IsServeBall && GameConfigMgr::GameMainConfig().IsFollwBall && Kestova && ServeBallPlayer) {
        // Done after the players' step, so that the waiting ball takes its server's position of
        // this frame.
        Kestova->SetFollowing({Vector2(ServeBallPlayer->OnGetServeBallPos()), 0});
    }
}

// A ball within a half beats the player who defends it, and one beyond that player's baseline was struck out.
Ref<IPlayerBehaviour> MiniKestovaData::GetWinPlayer() {
    const float x = Kesto()->Position().x;
    CurIsOutSide = std::abs(x) >= GameConfigMgr::GameData->CommonNumData.areaLength();
    const bool isOnOwnSide = x < 0;
    // With an areaLength of 10, x = -4 gives the point to enemy and x = -12 gives it to my; x = 4
    // goes to my and x = 12 to enemy. Exactly 10 is already out, and 0 counts as the enemy's half.
    return isOnOwnSide == CurIsOutSide ? my : enemy;
}

// The side that gets the point; none for the rally that a revive has taken back.
EPlayerChair MiniKestovaData::DecideRally() {
    if (std::exchange(isOnRevive, false)) {
        ServeBallPlayer = my;
        return EPlayerChair::None;
    }
    CurWinPlayer = GetWinPlayer();
    const bool isOwnPoint = CurWinPlayer == my;
    // Whoever loses the rally serves the next one.
    ServeBallPlayer = isOwnPoint ? enemy : my;
    return isOwnPoint ? EPlayerChair::Left : EPlayerChair::Right;
}

void MiniKestovaData::OnMinGameOver() {
    ForEachLiving(PlayerList, &IPlayerBehaviour::OnGameOver);
    if (!CountRally(DecideRally())) return;
    // Only the left side's count is compared: with a maxGameCount of 2, a count of 2 makes my the
    // winner, and 1 makes it enemy.
    CurWinGamePlayer = gameSocre.curLeftWinGame >= maxGameCount ? my : enemy;
    UpdateCurGold(gameSocre.allLeftScore, gameSocre.allRightScore);
    IsOverGame = true;
}

void MiniKestovaData::OnRevive() {
    TakeBackLastPoint();
    IsOverGame = false;
    CurWinPlayer = nullptr;
}

void MiniKestovaData::ExitGame() {
    Clear();
    kesto = LeftPlayer = RightPlayer = nullptr;
    Kestova = nullptr;
    my = enemy = ServeBallPlayer = CurWinPlayer = CurWinGamePlayer = nullptr;
    PlayerList.clear();
    // If isSettled stayed set, AccountUpdate would return at once in the next match.
    IsOverGame = isSettled = false;
}

}  // namespace EXName
