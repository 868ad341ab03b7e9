/*
 * Runs the rules of a local match over the players, colliders and ball that are filed here.
 * ResetData and OnGameStart prepare a rally, OnUpdate steps the court while it is played, and
 * OnMinGameOver judges where the ball lies, counts the point and decides whether the game or the
 * match is over. These steps share the score, the server and the two limits, so OnGameStart has to
 * set the limits before a rally is counted. ExitGame empties this state for the next match.
 */
#include "game/match/MiniKestovaData.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/ball/KestovaBehaviour.h"
#include "game/court/KestoCollider.h"
#include "game/match/GameStateMgr.h"
#include "localmatch/player/AutoServeBall.h"
#include "localmatch/player/IPlayerBehaviour.h"

namespace EXName {
namespace {

using Kestova::GameConfigMgr;
using Kestova::KestoCollider;
using Kestova::UserData;

/// Out of sight, until the server takes it.
constexpr Vector3 NewBallPosition{0, 10, 0};
constexpr Vector3 NewBallRotation{90, 0, 0};
constexpr Vector3 CourtTilt{-6, 0, 0};
constexpr int OverheadChild = 2;
/// The seconds for which an AI holds its serve.
constexpr float ShortestServeWait = 0.5f;
constexpr float LongestServeWait = 5;

/// Drops what has been destroyed. The calls may add to the list, or destroy more.
template <class T>
void ForEachLiving(std::vector<Ref<T>>& list, void (T::*step)()) {
    std::erase_if(list, [](const Ref<T>& member) { return !member; });
    // Goes by index because an addition to the vector would invalidate iterators. The size is read
    // anew each time, so a member added by a step is itself stepped in the same pass.
    for (size_t index = 0; index < list.size(); ++index) {
        if (T* member = list[index]) (member->*step)();
    }
}

/// It is hidden at once, so that nothing on it acts in what is left of the frame.
void Discard(Ref<Node>& node) {
    if (!node) return;
    node->SetActive(false);
    std::exchange(node, nullptr)->Destroy();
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
    kesto->SetParent(ModelRoot());
    kesto->SetRotation(NewBallRotation);
    // Only now that the ball hangs under ModelRoot may the cradle go; earlier it would take the
    // ball with it.
    cradle->DestroyNow();
    return kesto;
}

Ref<Node> MiniKestovaData::ModelRoot() {
    if (!modelRoot) {
        modelRoot = Node::Create("modelRoot");
        modelRoot->SetLocalRotation(CourtTilt);
    }
    return modelRoot;
}

Ref<KestovaBehaviour> MiniKestovaData::KestovaCode() const {
    return Kestova.As<KestovaBehaviour>();
}

std::string MiniKestovaData::GetCurGameIndexStr() const {
    constexpr std::array Sets{" of the first set", " of the second set", " of the third set"};
    const bool isNamed = curMaxGameIndex >= 1 && curMaxGameIndex <= std::ssize(Sets);
    return fmt::format("Game {}{}", GetCurMinGameIndex(), isNamed ? Sets[curMaxGameIndex - 1] : " The new game");
}

int MiniKestovaData::GetGradingLevel() {
    return UserData::Instance().MyRoleData->gradingLevel.Value();
}

int MiniKestovaData::GetEnemyKind(EPlayerChair chair) const {
    // The own player sits on the left, so Left is answered with the right player's kind. Both
    // players must be set.
    return (chair == EPlayerChair::Left ? enemy : my)->Kind();
}

void MiniKestovaData::AddPlayerData(const Ref<IPlayerBehaviour>& player) {
    // A player filed twice would be stepped twice in each update.
    if (std::find(PlayerList.begin(), PlayerList.end(), player.Get()) == PlayerList.end()) PlayerList.push_back(player);
}

void MiniKestovaData::AddKestoCollider(const Ref<KestoCollider>& collider) {
    if (std::find(KestoColliderList.begin(), KestoColliderList.end(), collider.Get()) != KestoColliderList.end())
        return;
    KestoColliderList.push_back(collider);
    const std::string& key = collider->Key;
    if (key == GameDefine::BallNet && !BallNetCollider) BallNetCollider = collider;
    if (key == GameDefine::LeftAirWall || key == GameDefine::RightAirWall) collider->GetNode().SetActive(false);
}

Ref<KestoCollider> MiniKestovaData::GetKestoCollider(std::string_view key) const {
    for (const Ref<KestoCollider>& collider : KestoColliderList) {
        // A destroyed collider stays in the list until the next ForEachLiving, hence the test
        // before its key is read.
        if (collider && collider->Key == key) return collider;
    }
    return nullptr;
}

void MiniKestovaData::ResetData() {
    if (!Kestova) return;
    if (my) my->OnMoveControl(0);
    IsServeBall = false;
    // A point in time, not a duration: at 100 seconds the result lies between 100.5 and 105.
    AIServeBallWait = Time::Now() + Util::RandomFloat(ShortestServeWait, LongestServeWait);
    ForEachLiving(KestoColliderList, &KestoCollider::ResetData);
    Kestova->OnResetGame();
}

void MiniKestovaData::OnGameStart() {
    ModelRoot()->SetActive(true);
    Kesto()->SetActive(true);
    ForEachLiving(PlayerList, &IPlayerBehaviour::ResetPower);
    if (UserData::Instance().isGuide) {
        // In the guide the first point wins the game and with it the match. The early return also
        // leaves out the configured limits and AutoServeBall.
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
        // Kinds count from 1 and rows from 0, so kind 1 reads row 0.
        limits = GameConfigMgr::GameData->LevelDataList.at(UserData::Instance().GetLocalGameData().kind - 1).GameCount;
    }
    // x holds the games and y the points: (2, 5) means two games of five points each.
    maxGameCount = static_cast<int>(limits.x);
    minGameCount = static_cast<int>(limits.y);
}

void MiniKestovaData::OnUpdate() {
    const EGameState state = GameStateMgr::Instance().GameState();
    if (state == EGameState::None || state == EGameState::MinGameEnd || state == EGameState::GameOver) return;
    ForEachLiving(KestoColliderList, &KestoCollider::OnUpdate);
    ForEachLiving(PlayerList, &IPlayerBehaviour::OnUpdate);
    // Until the serve the ball is kept at the server's serving position, with its depth set to 0.
    if (!IsServeBall && GameConfigMgr::GameMainConfig().IsFollwBall && Kestova && ServeBallPlayer) {
        Kestova->SetFollowing({Vector2(ServeBallPlayer->OnGetServeBallPos()), 0});
    }
}

// A ball within a half beats the player who defends it, and one beyond that player's baseline was struck out.
Ref<IPlayerBehaviour> MiniKestovaData::GetWinPlayer() {
    const float x = Kesto()->Position().x;
    CurIsOutSide = std::abs(x) >= GameConfigMgr::GameData->CommonNumData.areaLength();
    const bool isOnOwnSide = x < 0;
    // With areaLength at 10, x = -4 is in on the own side and gives the point to the enemy, while
    // x = -11 is out there and gives it to the own player. On the other side x = 4 wins for the
    // own player and x = 11 for the enemy. A ball at exactly 10 is out, and x = 0 belongs to the
    // enemy's side.
    return isOnOwnSide == CurIsOutSide ? my : enemy;
}

void MiniKestovaData::UpdateScore() {
    // The exchange clears the flag, so just one rally after a revival goes without a point. Nobody
    // wins it, and the own player serves next.
    if (std::exchange(isOnRevive, false)) {
        ServeBallPlayer = my;
    } else {
        CurWinPlayer = GetWinPlayer();
        const bool isOwnPoint = CurWinPlayer == my;
        ++(isOwnPoint ? gameSocre.curLeftScore : gameSocre.curRightScore);
        ++(isOwnPoint ? gameSocre.allLeftScore : gameSocre.allRightScore);
        // Whoever lost the rally serves the next.
        ServeBallPlayer = isOwnPoint ? enemy : my;
    }
    ++curMaxGameIndex;
    // Equality is enough, since a rally adds at most one point. After a revival both sides are
    // below the limit, so the rally without a point can't count a game again.
    if (gameSocre.curLeftScore == minGameCount) {
        ++gameSocre.curLeftWinGame;
    } else if (gameSocre.curRightScore == minGameCount) {
        ++gameSocre.curRightWinGame;
    }
}

void MiniKestovaData::OnMinGameOver() {
    // The players are told first, so the score and the server they can read here are still those
    // from before this rally is counted.
    ForEachLiving(PlayerList, &IPlayerBehaviour::OnGameOver);
    UpdateScore();
    if (gameSocre.curLeftScore < minGameCount && gameSocre.curRightScore < minGameCount) return;
    // With two games of five points, a 5 : 3 makes the games 1 : 0 and the next game starts at 0 :
    // 0. The match totals stay at 5 : 3, as the rewards and the victory type are worked out from
    // them.
    if (gameSocre.curLeftWinGame < maxGameCount && gameSocre.curRightWinGame < maxGameCount) {
        gameSocre.curLeftScore = gameSocre.curRightScore = 0;
        return;
    }
    CurWinGamePlayer = gameSocre.curLeftWinGame >= maxGameCount ? my : enemy;
    UpdateCurGold();
    IsOverGame = true;
}

void MiniKestovaData::UpdateCurGold() {
    const auto& perPoint = GameConfigMgr::GameData->CommonNumData;
    // Lost points pay as well: with rewards of 3 and 1, totals of 10 : 6 give 10 * 3 + 6 * 1 = 36
    // gold.
    curAddGold = gameSocre.allLeftScore * perPoint.winMinReward + gameSocre.allRightScore * perPoint.loseReward;
    curAddPlayerExp = gameSocre.allLeftScore * perPoint.winMinExp + gameSocre.allRightScore * perPoint.loseExp;
}

void MiniKestovaData::ShowOverhead(bool show) const {
    if (SiteBG) SiteBG->Child(OverheadChild)->SetActive(show);
}

// Expects that the enemy has just won the match, as it takes back exactly what that rally added.
// With five points to a game, 3 : 5 becomes 3 : 4, the enemy's last game is uncounted and the
// rally number steps back by one.
void MiniKestovaData::OnRevive() {
    curIsRevive = isOnRevive = true;
    IsOverGame = false;
    --gameSocre.curRightScore;
    --gameSocre.allRightScore;
    --gameSocre.curRightWinGame;
    --curMaxGameIndex;
    CurWinPlayer = nullptr;
}

void MiniKestovaData::ExitGame() {
    for (Ref<Node>* node : {&SiteBG, &LeftPlayer, &RightPlayer, &modelRoot, &ScreenArea, &SiteModel}) Discard(*node);
    // The ball hangs under modelRoot and goes with it, so only the references are dropped.
    kesto = nullptr;
    Kestova = nullptr;
    my = enemy = ServeBallPlayer = CurWinPlayer = CurWinGamePlayer = nullptr;
    PlayerList.clear();
    KestoColliderList.clear();

    gameSocre = {};
    curMaxGameIndex = 1;
    curAddGold = curAddPlayerExp = 0;
    // Clearing isSettled is what allows the next match to be settled.
    curIsRevive = isOnRevive = IsOverGame = IsServeBall = isSettled = false;
}

}  // namespace EXName
