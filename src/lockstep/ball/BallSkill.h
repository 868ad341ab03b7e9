#pragma once

#include <memory>

#include "engine/Engine.h"
#include "game/MatchEnums.h"
#include "lockstep/StateWalk.h"

namespace Kestova {
class KestoPlayer;
class KestovaBehaviour;
}  // namespace Kestova

/// What one kind of skill does to the networked ball, from the strike that carries it until the next strike, the end of
/// the rally or its own end.
class BallSkillBase {
public:
    /// None for a kind that does nothing to the ball.
    static std::unique_ptr<BallSkillBase> CreateState(Kestova::EBallSkill kind, Kestova::KestovaBehaviour& ball);

    explicit BallSkillBase(Kestova::KestovaBehaviour& owner) : ball(owner) {}
    BallSkillBase(const BallSkillBase&) = delete;
    virtual ~BallSkillBase() = default;

    /// The strike starts a flight; otherwise the skill moves the ball itself.
    virtual bool IsAttackBall() const { return true; }
    virtual std::string_view skillName() const = 0;
    virtual void OnEnterState(Kestova::KestoPlayer& /*striker*/) { IsStateIng = true; }
    virtual void OnExitState() { IsStateIng = false; }
    /// Once per logic step, running or not.
    virtual void OnUpdate() {}
    virtual void WalkState(Kestova::StateWalk& walk) { walk(IsStateIng); }

    bool IsStateIng = false;

protected:
    Kestova::KestovaBehaviour& ball;
};

/// One ball's skill states.
class BallSkill {
public:
    using Kinds = std::vector<Kestova::EBallSkill>;

    /// Makes them all, so that their order and the shape of the logic state never depend on what has been played.
    explicit BallSkill(Kestova::KestovaBehaviour& ball);

    /// False when one of them moves the ball itself, so that the strike starts no flight.
    bool EnterState(const Kinds& kinds, Kestova::KestoPlayer& striker);
    void ExitState(const Kinds& kinds);
    void OnUpdate();
    bool GetCurSkillState(Kestova::EBallSkill kind) const;
    void WalkState(Kestova::StateWalk& walk);

private:
    OrderedMap<Kestova::EBallSkill, std::unique_ptr<BallSkillBase>> StateBaseDic;
};
