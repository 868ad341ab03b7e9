#pragma once

#include "game/fixed/FSTransform.h"
#include "lockstep/ball/BallSkill.h"
#include "lockstep/ball/PathCompute.h"

/// Charges the ball. The ball itself knocks down whoever strikes it next.
class LightningBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    std::string_view skillName() const override { return "电球"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
    void OnExitState() override;
};

/// A decoy. It touches nothing, so the two devices may show different ones.
class CloneShow final : public Component {
public:
    /// It flies from where its node is, over the net at `height`, to the ground at `landing`.
    void Launch(Kestova::KestovaBehaviour& mainBall, FixedPoint height, FixedPoint landing);
    /// Once per logic step.
    void OnUpdate();

private:
    void Vanish() { GetNode().Destroy(); }

    PathCompute::Path<FixedPoint> pathFunc;
    /// Along x, and the share of it that lies behind.
    FixedPoint way;
    FixedPoint covered;
    Ref<MKFrameSync::Componet::FSTransform> FSTransform;
    Ref<Kestova::KestovaBehaviour> ball;
};

/// Sends decoys along with the ball, some shorter and some longer than the flight before.
class CloneBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    std::string_view skillName() const override { return "分身球"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
    void OnUpdate() override;

private:
    void AddDecoy(FixedPoint height, FixedPoint landing);

    std::vector<Ref<CloneShow>> cloneList;
};

/// Hides the ball, and gives it away by a flash every few units.
class MomentMoveBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    std::string_view skillName() const override { return "瞬间移动"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
    void OnExitState() override;
    void OnUpdate() override;

private:
    Fix64Vector2 lastShowPos;
};

/// Drives the ball level through the net until it fells a player or has gone its length; then it hangs, and drops.
class ShockWaveBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    bool IsAttackBall() const override { return false; }
    std::string_view skillName() const override { return "冲击波"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
    void OnExitState() override;
    void OnUpdate() override;
    void WalkState(Kestova::StateWalk& walk) override;

private:
    struct State {
        /// The sign of its way along x.
        FixedPoint heading;
        Fix64Vector2 initPos;
        /// It has met nobody yet.
        bool isMeetMove = false;
        /// It has stopped, and drops after this match time.
        bool isWaitFallState = false;
        FixedPoint waitTime;

        void Fields(auto& field) {
            field("heading", heading);
            field("initPos", initPos);
            field("isMeetMove", isMeetMove);
            field("isWaitFallState", isWaitFallState);
            field("waitTime", waitTime);
        }
    };

    void Advance();
    void Drop();

    State state;
};

/// Drops five copies and then the ball itself on the opponent's half. The first to land decides the rally.
class RainBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    bool IsAttackBall() const override { return false; }
    std::string_view skillName() const override { return "雨球"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
    void OnExitState() override;
    void OnUpdate() override;
};

/// Makes the strike's flight a straight one.
class CycloneSmashBall final : public BallSkillBase {
public:
    using BallSkillBase::BallSkillBase;

    std::string_view skillName() const override { return "旋风扣球"; }
    void OnEnterState(Kestova::KestoPlayer& striker) override;
};
