#pragma once

#include <array>

#include "engine/anim/PathFollower.h"
#include "game/MatchEnums.h"
#include "game/ball/IBallBehaviour.h"
#include "localmatch/ball/IKestovaBehaviour.h"

namespace EXName {

struct AttackBallData;
class MomentMoveBehaviour;
class PlayerBehaviour;

enum class EBallState { None, BallNet, OutBounds, ColliderAirWall, SmashPause };

/// The ball of the local match. Nothing is simulated: each strike becomes a list of points, which the ball runs through
/// on scaled time.
///
/// Its life and its contacts are in KestovaBehaviour.cpp, the strike in KestovaBehaviourStrike.cpp, and what skills and
/// ultimates do with it in KestovaBehaviourSkills.cpp.
class KestovaBehaviour final : public IKestovaBehaviour {
public:
    /// The step in x between the points of a lob.
    static constexpr float pathInterval = 0.2f;

    void Fields(auto& field) {
        field("defineMoveSpeed", defineMoveSpeed);
        field("cloningRoot", cloningRoot);
        field("fallToPlane", fallToPlane);
        field("fallToBallNet", fallToBallNet);
    }

    Vector3 BallPosition() const override { return GetNode().Position(); }
    Ref<Collider> GetCollider() const override { return bounds; }
    /// The lowest height at which it clears the net.
    float NetHight() const;
    bool Carries(Kestova::EBallSkill skill) const;
    bool IsComeNetBall() const override;
    /// It falls as one of the bear's rain of balls.
    bool IsTheRainBall() const;

    void AttackBall(const AttackBallData& record);
    /// Where the ball first touched the box in its last frame of flight, not counting heights above `highest`.
    std::optional<Vector3> FirstTouch(const Bounds& box, float highest) const;
    void ColliderEnter(const Kestova::KestoColliderData& data) override;
    void OnResetGame() override;
    void SetFollowing(Vector3 position) override;
    void SetCloaking(bool isCloaking, float minValue);

    // The running path.

    void SetPathStart();
    void SetPathStop() override;
    void SetPathPause(bool stop) { tweenPath->SetPaused(stop); }
    /// Flies on to the path's first point within that distance of the target, or else the nearest, and waits there.
    void HoldWithin(float distance, Vector2 target);
    /// Where `HoldWithin` would have the ball wait, on a path that has not yet come so far.
    Vector3 HoldingPoint(float distance, Vector2 target) const;
    bool IsHeld() const { return tweenPath->IsPaused(); }
    void SetPathSpeed(float speed) { tweenPath->SetSpeed(speed); }
    /// Holds the ball, trembling, until it is struck or two seconds are over.
    void SmashPause();

    // Predictions. Only `UpdateParabola` changes anything.

    void UpdateParabola(Vector3 V, Vector3 InitPoint);
    float GetBallPathHight(float x) const;
    /// Where the lob passes that height, the left one first.
    std::array<float, 2> GetWight(float y) const;
    float GetSmashAttackPathHight(float x) const;
    float GetSmashAttackPathX(float y) const;
    std::vector<Vector3> GetSmashAttackLine(Vector3 start, Vector3 endPoint) const;
    /// The x of the path's ends; 0 without a path.
    float GetPathStartPoint() const { return path.empty() ? 0 : path.front().x; }
    float GetPathFallPlanePoint() const { return path.empty() ? 0 : path.back().x; }

    // Aiming.

    /// From the net, within the range of the person's tier.
    static float DrawLandingDistance();
    void RandomNextBallPosX() { NextBallPosX = DrawLandingDistance(); }
    /// An apex that is the higher the further the ball itself is from the net.
    float RandomBallHight(Vector3 InitPosition, const PlayerBehaviour& player) const;
    /// The velocity of a lob, as if towards +x. With a `hight` of 0 the apex is drawn.
    Vector3 UseFixationBall(const PlayerBehaviour& player, Vector3 InitPosition, Vector3 endPos, float hight = 0) const;

    // Skills and ultimates.

    void SkillBall(Kestova::EBallSkill Skill, Vector3 InitPosition, PlayerBehaviour& player);
    void SkillBallOver(int SkillID, PlayerBehaviour& player);
    Vector3 UseHighLiftBall(Vector3 InitPosition, const PlayerBehaviour& player) const;
    Vector3 UseComeNetBall(Vector3 InitPosition, const PlayerBehaviour& player) const;
    /// Sends decoys along with the present lob.
    void UseClonedBall(Vector3 InitPosition, const PlayerBehaviour& player);
    /// Shoots the ball level for `distance`, through the net and at whoever stands in its way.
    void ShockWaveBall(Vector3 position, PlayerBehaviour& player, float distance);
    /// Takes the ball out of its flight, for an ultimate to move.
    void PullBallAnim(Vector3 tarPosition);
    /// Drops a pulled ball where it is, which ends the rally.
    void InterruptPullBall();

    /// The velocity that the lob was launched with. The sign of its x is the direction of flight.
    Vector3 AddedV{0};
    float curParabolaA = 0;
    Vector3 curParabolaVertex{0};
    Vector3 CurSmashAttackStartPos{0};
    Vector3 CurSmashAttackEndPos{0};
    /// Empty while the ball is not flying.
    std::vector<Vector3> path;
    float CurPathLength = 0;
    EXName::EPathType EPathType = EXName::EPathType::none;
    /// What a slowed ball goes back to.
    float defineMoveSpeed = 9;
    float MoveSpeed = 0;
    /// How far from the net the next lob of a skill, or of the AI, is aimed.
    float NextBallPosX = 0;

    Kestova::EAttackBallType CurAttackBallType = Kestova::EAttackBallType::None;
    std::vector<Kestova::EBallSkill> CurBallSkills;
    EBallState CurBallState = EBallState::None;
    /// Empty before the serve.
    Ref<PlayerBehaviour> lastAttackPlayer;
    /// In this rally.
    bool isTouchTheNet = false;

    /// The skin, and its look.
    Ref<Node> Ball;
    Ref<Kestova::IBallBehaviour> BallBase;
    float radius = 0;
    /// The height of its centre when it lies on the ground.
    float terrainClearance = 0;
    /// What the bear's rain is copied from. It has the ball's size at a scale of 0.25.
    Ref<Node> cloningRoot;
    std::vector<Ref<Node>> RainClonedBall;

private:
    void OnCreate() override;
    void OnStart() override { RandomNextBallPosX(); }
    size_t HoldingIndex(float distance, Vector2 target) const;
    void OnLateFrame() override;

    void OnGame_State_Start();
    void PutOnSkin();
    void OnGameOver() { SetPathStop(); }
    void AnimationUpdate();
    void StopFollowing();
    /// Paths end a little below the ball's resting height, so that the ground is sure to notice.
    float LandingHeight() const { return terrainClearance - 0.02f; }

    void Land();
    void OnFallPlane();
    void Roll(float direction);
    void DropFromNet(Kestova::EDirection strikerSide);
    static void DismissBackdrops();

    void ResetBallState(PlayerBehaviour& player);
    void PunishSmashReturn(PlayerBehaviour& player) const;
    static Vector3 TowardsOpponent(Vector2 velocity, const PlayerBehaviour& striker);
    Vector3 UseFallPlaneBall(const AttackBallData& data) const;
    void PlanLob(const AttackBallData& data);
    void PlanSmash(const AttackBallData& data);
    void AnnounceStrike(const AttackBallData& data);
    static void ShowGrade(const AttackBallData& data);

    Vector3 LobAtNextPos(Vector3 from, const PlayerBehaviour& player, float apex) const;
    void EndFlightSkills(PlayerBehaviour& nextStriker);
    void UpdateShockWave();
    void KnockDownPlayerAhead();

    Curve fallToPlane;
    Curve fallToBallNet;
    Ref<PathFollower> tweenPath;
    /// The line that the ball ran along in its last frame, so that it skips over nothing at a low frame rate.
    std::vector<Vector3> lastStretch;
    /// The first point of the path that is still ahead, and where the ball was a frame ago.
    size_t nextPoint = 0;
    Vector3 lastPosition{0};
    Ref<SphereCollider> bounds;
    RoutineHandle smashPause;
    Ref<MomentMoveBehaviour> momentMoveBehaviour;
    /// Who charged the ball with lightning. A shock wave changes the last striker, but not this one.
    Ref<PlayerBehaviour> lightningStriker;
    bool IsShockWaveDetection = false;
};

}  // namespace EXName
