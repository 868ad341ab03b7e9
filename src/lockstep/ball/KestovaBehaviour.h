#pragma once

#include "game/ball/IBallBehaviour.h"
#include "game/fixed/FSCollision.h"
#include "game/fixed/FSTransform.h"
#include "lockstep/ball/BallSkill.h"
#include "lockstep/ball/PathCompute.h"

namespace Kestova {

class KestoPlayer;
struct AttackBallData;

enum class EPathType { none, parabola, line };

/// What the networked match and its players ask of any ball.
class IKestovaBehaviour : public Component {
public:
    /// It is one of the rain's copies, which a strike only removes.
    virtual bool IsClone() const = 0;
    /// Puts the ball there, ready to be served.
    virtual void SetFollowing(Fix64Vector2 position) = 0;
    virtual void DoFrameAttackBall(const AttackBallData& data) = 0;
};

/// The ball of the networked match. A strike draws where it will land, and each logic step moves it along a parabola or
/// a line to there. Where it comes down, or meets the net, decides the rally.
class KestovaBehaviour final : public IKestovaBehaviour {
public:
    /// What a value holds until the first flight has drawn it.
    static constexpr FixedPoint NotDrawn = FixedPoint::MinValue;

    void InitFSCom();
    bool IsClone() const override { return isClone; }
    void SetFollowing(Fix64Vector2 position) override { SetPos(position); }
    void DoFrameAttackBall(const AttackBallData& data) override;
    /// Once per logic step of a rally.
    void DoFrameUpdate();
    /// It has come down, which decides the rally.
    void OnFallPlane();
    void OnColliderNet();
    /// Takes a copy off the court.
    void Remove();
    /// Ends the flight and its skills, and shows the ball plain.
    void ResetRally();

    Fix64Vector2 BallPosition() const { return state.position; }
    void SetPos(Fix64Vector2 pos);
    /// Also moves the picture there at once.
    void JumpTo(Fix64Vector2 pos);
    /// Turns the picture to face along `way`.
    void Face(Fix64Vector2 way) const;

    /// Holds the flight for three seconds or until the next strike, or lets it go on.
    void SetSmashPause(bool isPause);
    /// An ultimate takes the ball.
    void DoFramePullBall(Fix64Vector2 pos);
    /// The ultimate was cut short: unless it has been struck since, the ball goes on as if it had not been taken.
    void ReturnPulledBall();
    void StopFlight() { state.openmove = false; }
    /// Makes the flight that this strike starts a straight one.
    void FlyStraight() { state.EPathType = EPathType::line; }

    /// The share of the flight that a second covers.
    FixedPoint ballspeed() const { return state.ballspeed; }
    void SetPathSpeed(FixedPoint speed) { state.ballspeed = speed; }
    bool IsFlying() const { return state.openmove; }
    /// The x at which the last flight ends, and its height on the way.
    FixedPoint FallPlanePoint() const { return state.FallPlanePoint; }
    FixedPoint HeightAt(FixedPoint x) const { return state.pathFunc(x); }
    /// As drawn for the last flight: how far behind the net it lands, and how high it crosses.
    FixedPoint NextFallPlanePoint() const { return state.NextFallPlanePoint; }
    FixedPoint NextHight() const { return state.NextHight; }
    /// Who struck last in this rally.
    EPlayerChair LastStriker() const { return state.lastAttackPlayer; }

    /// The dust and the sound of a landing.
    void ShowFallPlane() const;

    void WalkState(StateWalk& walk);
    void OnStateRestored() { JumpTo(state.position); }

    /// Every strike that the main ball accepts.
    Event<Ref<KestoPlayer>, EAttackBallType> AttackBall;
    bool isClone = false;
    ::BallSkill BallSkill{*this};
    Ref<MKFrameSync::Componet::FSTransform> FSTransform;
    Ref<MKFrameSync::Componet::FSCollision> FSCollision;
    /// The skin, which each device chooses for itself, and its look.
    Ref<Node> Ball;
    Ref<IBallBehaviour> ballShowState;

private:
    /// How things stood when an ultimate took the ball.
    struct Pull {
        Fix64Vector2 from;
        bool wasFlying = false;
        bool wasServed = false;

        void Fields(auto& field) {
            field("from", from);
            field("wasFlying", wasFlying);
            field("wasServed", wasServed);
        }
    };

    struct State {
        Fix64Vector2 position;
        Kestova::EPathType EPathType = Kestova::EPathType::none;
        PathCompute::Path<FixedPoint> pathFunc;
        /// The x at which the flight began.
        FixedPoint StartPoint;
        FixedPoint NextHight = NotDrawn;
        FixedPoint FallPlanePoint = NotDrawn;
        FixedPoint NextFallPlanePoint = NotDrawn;
        FixedPoint ballspeed;
        /// The flight's progress, from 0.
        FixedPoint curmoveper;
        bool openmove = false;
        /// The flight is held, until this match time.
        bool IsPauseMove = false;
        FixedPoint pauseTime;
        EPlayerChair lastAttackPlayer = EPlayerChair::None;
        std::vector<EBallSkill> lastBallSkillList;
        std::optional<Pull> pull;

        void Fields(auto& field) {
            field("position", position);
            field("EPathType", EPathType);
            field("pathFunc", pathFunc);
            field("StartPoint", StartPoint);
            field("NextHight", NextHight);
            field("FallPlanePoint", FallPlanePoint);
            field("NextFallPlanePoint", NextFallPlanePoint);
            field("ballspeed", ballspeed);
            field("curmoveper", curmoveper);
            field("openmove", openmove);
            field("IsPauseMove", IsPauseMove);
            field("pauseTime", pauseTime);
            field("lastAttackPlayer", lastAttackPlayer);
            field("lastBallSkillList", lastBallSkillList);
            field("pull", pull);
        }
    };

    void OnCreate() override;
    void OnFrame() override;
    void PutOnSkin();

    void ShowStrike(const AttackBallData& data) const;
    void PlanFlight(EPlayerChair striker);
    void SetPathStart();
    void Fly();

    State state;
    /// The transform of the collider's node.
    Ref<MKFrameSync::Componet::FSTransform> FSRealTransform;
};

}  // namespace Kestova
