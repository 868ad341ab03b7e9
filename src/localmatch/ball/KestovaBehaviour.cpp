/*
 * Runs the ball along a prepared list of points, finds what it touched on the way, and ends the
 * rally when it lands. SetPathStart hands path and MoveSpeed to the follower, so both must be set
 * before it. AnimationUpdate then records the stretch just flown, which FirstTouch searches, and
 * ColliderEnter passes ground contacts to Land and net contacts to DropFromNet. Follower and
 * tweens move the same node, so a landing or a net drop stops the follower and kills the older
 * tweens.
 */
#include "localmatch/ball/KestovaBehaviour.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "game/view/GameShadows.h"
#include "game/view/SiteUltimateBG.h"
#include "localmatch/ball/RigidbodyExtension.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/PlayerBehaviour.h"

using Kestova::EDirection;
using Kestova::GameConfigMgr;
using Kestova::GameMgr;

namespace EXName {
namespace {

constexpr int FallbackSkin = 2;
constexpr float CloakingSeconds = 0.25f;
constexpr float SmashPauseSeconds = 2;

/// Where a ball that hit the net from the right drops to. It is below the ground, so that the ground is sure to notice.
constexpr Vector3 NetDropTarget{1, -0.1f, 0};
constexpr float NetDropSeconds = 1;

constexpr float ShortestRoll = 0.1f;
constexpr float LongestRoll = 2;
constexpr float RollSeconds = 1;
constexpr float SpinDegreesPerUnit = 90;
constexpr float BounceHeight = 0.1f;
constexpr float BounceSeconds = 0.25f;

/// The share of the way from `from` to `to` at which it enters the box.
std::optional<float> EntryShare(Vector3 from, Vector3 to, Vector3 low, Vector3 high) {
    // Each axis narrows the part of the way that lies inside the box: the latest entry and the
    // earliest exit count. Going from x 0 to 4 through a box from 1 to 3 gives 0.25 to 0.75; if y
    // is inside only from 0.5 on, the result is 0.5. If entry comes after exit, the line misses.
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float way = to[axis] - from[axis];
        // Without movement on this axis there is nothing to divide by: the ball is either within
        // the limits all the way or never. This also lets a single point be tested, with `from`
        // equal to `to`, which gives 0 when it is inside.
        if (way == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return std::nullopt;
            continue;
        }
        const float atLow = (low[axis] - from[axis]) / way, atHigh = (high[axis] - from[axis]) / way;
        enters = std::max(enters, std::min(atLow, atHigh));
        leaves = std::min(leaves, std::max(atLow, atHigh));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

void KestovaBehaviour::OnCreate() {
    GameMgr::Instance().EXGameData->Kestova = this;
    tweenPath = GetNode().AddComponent<PathFollower>();
    tweenPath->facesAlongPath = true;
    tweenPath->onUpdate = {this, &KestovaBehaviour::AnimationUpdate};

    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &KestovaBehaviour::OnGame_State_Start});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &KestovaBehaviour::OnGameOver});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &KestovaBehaviour::OnGameOver});
}

void KestovaBehaviour::OnLateFrame() {
    // Paths and the net drop may aim below the ground, so the height is raised to 0 before the
    // screen effects read the position.
    if (const Vector3 position = BallPosition(); position.y < 0) GetNode().SetPosition({position.x, 0, position.z});
    GameMgr::Instance().ScreenEffectMgr().SetBallScreen(BallPosition());
}

void KestovaBehaviour::OnGame_State_Start() {
    GetNode().SetLocalRotation({90, 0, 0});
    // The skin is put on once and kept for later rallies. If its template did not load, Ball is
    // still empty and the next start tries again.
    if (!Ball) PutOnSkin();
}

void KestovaBehaviour::PutOnSkin() {
    const int chosen = Kestova::UserData::Instance().MyRoleData->curBallSkin.Value();
    const int skin = chosen == 0 ? FallbackSkin : chosen;
    const auto model =
        GameMgr::Instance().Assets->Load<Template>(fmt::format("Assets/Games/Kestova/Prefabs/Ball/{}.prefab", skin));
    if (!model) return;
    Ball = model->Instantiate(GetNode().Require("Model/Sphere"));
    Ball->SetLocalPosition({});
    BallBase = Ball->GetComponent<Kestova::IBallBehaviour>();
    bounds = Ball->GetComponent<SphereCollider>();

    if (const auto* entry = GameConfigMgr::GameData->BallSkinDataDic.Find(skin)) {
        const Kestova::XmlConfig::BallSkinData* row = *entry;
        Ball->SetLocalScale(row->modelSize);
        // One size from the table feeds both colliders and `radius`, so net clearance, touches and
        // shadow agree on how big the ball is.
        radius = bounds->radius = Ball->GetComponent<Kestova::KestoSphereCollider>()->Radius = row->colliderSize;
        bounds->center = {};
        terrainClearance = row->distancePlaneCount;
    } else {
        XDebug::LogError("BallSkinDataDic is null", LogChannel::Match);
    }
    ExGameShadows::AddGameShadows(GetNode(), radius);
}

void KestovaBehaviour::OnResetGame() {
    isTouchTheNet = false;
    if (BallBase) BallBase->ResetState();
    // The roll and the net drop of the last rally are tweens on the node, which SetPathStop does
    // not end, so they are killed separately.
    Tweens::Kill(&GetNode());
    SetPathStop();
    CurBallSkills.clear();
    RandomNextBallPosX();
    lastAttackPlayer = nullptr;
    RainClonedBall.clear();
    curParabolaA = 0;
    curParabolaVertex = {};
}

void KestovaBehaviour::SetFollowing(Vector3 position) {
    GetNode().SetPosition(position);
    // The ball did not fly to its new place. An old stretch left here would let FirstTouch report
    // contacts from before the move.
    lastStretch.clear();
}

void KestovaBehaviour::SetCloaking(bool isCloaking, float minValue) {
    BallBase->SetCloaking(isCloaking, minValue, CloakingSeconds);
}

float KestovaBehaviour::NetHight() const {
    return GameConfigMgr::GameData->CommonNumData.netHeight + radius;
}

// The running path.

void KestovaBehaviour::SetPathStart() {
    if (path.empty()) return;
    CurPathLength = PathFollower::LengthOf(path);
    lastStretch.clear();
    lastPosition = path.front();
    // Point 0 is where the ball starts, so the first one still ahead is 1.
    nextPoint = 1;
    tweenPath->Follow(path, MoveSpeed);
}

void KestovaBehaviour::AnimationUpdate() {
    if (path.empty()) return;
    lastStretch = {lastPosition};
    // Turns progress into the index of the last point passed. With 11 points and a progress of
    // 0.35 that is 3; if nextPoint was 2, points 2 and 3 go between the old and the new position,
    // and the corners of the path are kept even when a frame skips several.
    const auto reached = static_cast<size_t>(tweenPath->Progress() * static_cast<float>(path.size() - 1));
    for (; nextPoint <= reached; ++nextPoint) lastStretch.push_back(path[nextPoint]);
    lastPosition = BallPosition();
    lastStretch.push_back(lastPosition);

    // This comes after the loop because the wave reads nextPoint to tell whether its end has been
    // passed.
    if (Carries(EBallSkill::ShockWaveBall)) UpdateShockWave();
}

void KestovaBehaviour::StopFollowing() {
    tweenPath->Stop();
    lastStretch.clear();
}

void KestovaBehaviour::SetPathStop() {
    StopFollowing();
    path.clear();
}

void KestovaBehaviour::HoldWithin(float distance, Vector2 target) {
    tweenPath->PauseAt(HoldingIndex(distance, target));
}

Vector3 KestovaBehaviour::HoldingPoint(float distance, Vector2 target) const {
    if (path.empty()) Fail("the ball is not flying");
    return path[HoldingIndex(distance, target)];
}

size_t KestovaBehaviour::HoldingIndex(float distance, Vector2 target) const {
    // Raising every distance below the limit to the limit makes those points equal, and
    // min_element returns the first of equals. Distances of 5, 2, 0.5 and 0.3 with a limit of 1
    // become 5, 2, 1 and 1, so index 2 is chosen. If no point is near enough, the nearest one
    // wins.
    const auto excess = [&](Vector3 point) { return std::max(glm::distance(Vector2(point), target), distance); };
    return static_cast<size_t>(std::ranges::min_element(path, {}, excess) - path.begin());
}

void KestovaBehaviour::SmashPause() {
    SetPathPause(true);
    BallBase->SetBallShake(true);
    CurBallState = EBallState::SmashPause;
    // An earlier timer still running would otherwise cut this pause short.
    smashPause.Stop();
    smashPause = WaitForTheDelay::WaitTime(*this, SmashPauseSeconds, [this] {
        // If the state has changed in the meantime, the pause is no longer this timer's to end.
        if (CurBallState == EBallState::SmashPause) SetPathPause(false);
    });
}

// Predictions.

void KestovaBehaviour::UpdateParabola(Vector3 V, Vector3 InitPoint) {
    curParabolaVertex = RigidbodyExtension::CalculateVertex(InitPoint, V, 1);
    curParabolaA = RigidbodyExtension::CalculateParabolaA(curParabolaVertex, InitPoint);
}

float KestovaBehaviour::GetBallPathHight(float x) const {
    // Reads AddedV as well as the stored parabola. UpdateParabola does not set AddedV, so a caller
    // that changes the lob must update both.
    return RigidbodyExtension::CalculatePointHight(AddedV, curParabolaVertex, curParabolaA, x);
}

std::array<float, 2> KestovaBehaviour::GetWight(float y) const {
    return RigidbodyExtension::CalculatePointWight(curParabolaVertex, curParabolaA, y);
}

float KestovaBehaviour::GetSmashAttackPathHight(float x) const {
    return RigidbodyExtension::SmashLineY(CurSmashAttackStartPos, CurSmashAttackEndPos, x);
}

float KestovaBehaviour::GetSmashAttackPathX(float y) const {
    return RigidbodyExtension::SmashLineX(CurSmashAttackStartPos, CurSmashAttackEndPos, y);
}

std::vector<Vector3> KestovaBehaviour::GetSmashAttackLine(Vector3 start, Vector3 endPoint) const {
    // Only the x of `endPoint` counts; height and depth are replaced by those of a landing.
    return RigidbodyExtension::SmashAttack(start, {endPoint.x, LandingHeight(), 0});
}

// Contacts.

std::optional<Vector3> KestovaBehaviour::FirstTouch(const Bounds& box, float highest) const {
    // Not the skin's collider, which wobbles with the skin after a strike.
    const Vector3 reach(radius);
    // Growing the box by the radius on all sides lets the ball be treated as a point, its centre.
    const Vector3 low = box.Min() - reach;
    Vector3 high = box.Max() + reach;
    // The limit is applied after the growing, so it is compared with the ball's centre and not
    // with its lower edge.
    high.y = std::min(high.y, highest);
    if (high.y < low.y) return std::nullopt;

    // The pieces are searched in the order they were flown, so the first hit is the earliest
    // touch.
    for (size_t index = 1; index < lastStretch.size(); ++index) {
        const Vector3 from = lastStretch[index - 1], to = lastStretch[index];
        if (const std::optional<float> share = EntryShare(from, to, low, high)) return Lerp(from, to, *share);
    }
    // A ball that was placed or is moved by a tween has no stretch, so its present position is
    // tested as well.
    const Vector3 position = BallPosition();
    return EntryShare(position, position, low, high) ? std::optional(position) : std::nullopt;
}

void KestovaBehaviour::ColliderEnter(const Kestova::KestoColliderData& data) {
    const std::string& key = data.Collider->Key;
    const bool isGround = key == GameDefine::LeftPlane || key == GameDefine::RightPlane;
    // Until the ball has been served, contacts with ground and net are ignored, as are other
    // colliders at any time.
    if (!GameMgr::Instance().EXGameData->IsServeBall || !(isGround || key == GameDefine::BallNet)) return;

    // The rally is decided by where the ball touched, and not by how far the frame has carried it since.
    if (data.Point) SetFollowing(*data.Point);
    if (isGround) {
        Land();
    } else {
        DropFromNet(data.Direction);
    }
}

void KestovaBehaviour::Land() {
    GameStateMgr& match = GameStateMgr::Instance();
    // BallNet counts too, because a ball that drops from the net still has to end the rally. In
    // other states the ball lands without changing the match state.
    if (match.GameState() == EGameState::GameStart || match.GameState() == EGameState::BallNet) {
        match.SetGameState(EGameState::MinGameEnd);
    }
    OnFallPlane();
    SetPathStop();
}

void KestovaBehaviour::OnFallPlane() {
    BallBase->FallPlaneState();
    DismissBackdrops();
    const Vector3 position = BallPosition();
    SetFollowing({position.x, terrainClearance, position.z});
    const bool isOut = GameMgr::Instance().EXGameData->CurIsOutSide;
    Kestova::Music::PlayEffect(isOut ? Kestova::Music::Out : Kestova::Music::Bounce);

    const bool wasStruckFromLeft = lastAttackPlayer && lastAttackPlayer->GetChairType() == EPlayerChair::Left;
    // After a net touch AddedV still points across the net, so the striker's chair decides
    // instead: a ball struck from the left rolls left, back on the striker's side.
    const bool rollsRight = isTouchTheNet ? !wasStruckFromLeft : AddedV.x >= 0;
    Roll(rollsRight ? 1 : -1);
}

void KestovaBehaviour::Roll(float direction) {
    const float distance = Random::Range(ShortestRoll, LongestRoll);
    // A roll of 1 unit turns the ball by 90 degrees plus a random extra.
    const float spin = distance * SpinDegreesPerUnit + static_cast<float>(Random::Range(0, 60));
    const Ref<Node> node = GetNode();
    Tweens::Kill(node);
    Tweens::MoveX(node, BallPosition().x + direction * distance, RollSeconds);
    // The height is tweened apart from x, so the ball can bounce while it rolls. The lower limit
    // of 1 keeps at least one pass when the draw gives 0.
    Tweens::MoveY(node, radius + BounceHeight, BounceSeconds)
        .SetEase(fallToPlane)
        .SetLoops(std::max(1, Random::Range(0, 3)), LoopType::Yoyo);
    Tweens::RotateBy(node, {0, 0, -direction * spin}, distance * 0.5f + Random::Range(0.3f, 1.0f));
}

void KestovaBehaviour::DropFromNet(EDirection strikerSide) {
    isTouchTheNet = true;
    EventManager::PostEvent(EventKey::Game_Ball_Net);
    SetPathStop();
    GameStateMgr& match = GameStateMgr::Instance();
    // Only a running rally changes to BallNet; one that has already ended keeps its state.
    if (match.GameState() == EGameState::GameStart) match.SetGameState(EGameState::BallNet);

    Vector3 target = NetDropTarget;
    // The default target lies at x 1, for a striker on the right. From the left it becomes -1, so
    // the ball falls back to the side it came from.
    if (strikerSide == EDirection::Left || strikerSide == EDirection::LeftUp || strikerSide == EDirection::LeftDown) {
        target.x = -target.x;
    }
    Tweens::Kill(&GetNode());
    Tweens::Move(GetNode(), target, NetDropSeconds).SetEase(fallToBallNet);
}

void KestovaBehaviour::DismissBackdrops() {
    const Ref<SiteUltimateBG> backdrops = GameMgr::Instance().EXGameData->SiteUltimateBGCode;
    if (!backdrops) return;
    backdrops->ExitAnim(EPlayerChair::Left);
    backdrops->ExitAnim(EPlayerChair::Right);
}

}  // namespace EXName
