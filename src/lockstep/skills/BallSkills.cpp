/*
 * Three skills that change the ball while it is on their owner's half: one stops it, one slows it,
 * one cloaks it. The last two note strikes through the ball's `AttackBall` event and act on them
 * in `OnUpdate`, once the ball is on that half. Leaving a skill undoes its slowing or its cloak.
 */
#include "lockstep/skills/BallSkills.h"

#include "game/ball/IBallBehaviour.h"
#include "game/view/PlayerEffects.h"
#include "lockstep/StateWalk.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {
namespace {

const FixedPoint minHight(1.1f);
constexpr float CloakSeconds = 0.25f;

}  // namespace

void SKAutoStop::OnUpdate() {
    KestoSkillBase::OnUpdate();
    // A ball at exactly `minHight` is low enough.
    if (!IsInUse() || !IsBallOnOwnSide() || player->BallPosition().Y > minHight) return;
    // The kick that starts the skill is itself a low ball on the owner's half.
    if (MainBall()->LastStriker() == player->ChairType) return;
    MainBall()->SetSmashPause(true);
    PlayerEffects::ShowBallStop(player->BallPosition().ToVector3());
    OnSkillExit();
}

void SKSlowBall::OnCreate() {
    KestoSkillBase::OnCreate();
    MainBall()->AttackBall.Add(this, &SKSlowBall::OnAttackBall);
}

// Every strike gives the ball a rate of its own.
void SKSlowBall::OnAttackBall(const Ref<KestoPlayer>& striker, EAttackBallType /*stroke*/) {
    if (!IsInUse()) return;
    // Only the opponent's strikes arm it; the slowing itself waits until the ball is on the
    // owner's half.
    if (striker != player) slowing.isArmed = true;
    SetSlowed(false);
}

void SKSlowBall::OnUpdate() {
    KestoSkillBase::OnUpdate();
    if (!slowing.isArmed || !IsBallOnOwnSide()) return;
    // Disarmed at once, or the next step would store the slowed speed as the old one and slow the
    // ball again.
    slowing.isArmed = false;
    slowing.oldBallSpeed = MainBall()->ballspeed();
    MainBall()->SetPathSpeed(SlowSpeedPer * slowing.oldBallSpeed);
    SetSlowed(true);
}

void SKSlowBall::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    if (slowing.isSlowed) MainBall()->SetPathSpeed(slowing.oldBallSpeed);
    SetSlowed(false);
    // Cleared last, as the lines above still need the old speed and the flag.
    slowing = {};
}

void SKSlowBall::SetSlowed(bool isSlowed) {
    if (std::exchange(slowing.isSlowed, isSlowed) != isSlowed) MainBall()->ballShowState->SetSlowBall(isSlowed);
}

void SKSlowBall::WalkState(StateWalk& walk) {
    KestoSkillBase::WalkState(walk);
    walk(slowing);
}

void SKSlowBall::OnStateRestored() {
    KestoSkillBase::OnStateRestored();
    // Goes straight to the ball, since the restored flag already has its new value and `SetSlowed`
    // would see no change.
    MainBall()->ballShowState->SetSlowBall(slowing.isSlowed);
}

void SKCloakingBall::OnCreate() {
    KestoSkillBase::OnCreate();
    MainBall()->AttackBall.Add(this, &SKCloakingBall::OnAttackBall);
}

void SKCloakingBall::OnAttackBall(const Ref<KestoPlayer>& striker, EAttackBallType /*stroke*/) {
    if (striker == player) waitCloaking = true;
}

void SKCloakingBall::OnUpdate() {
    KestoSkillBase::OnUpdate();
    if (IsInUse() && waitCloaking && IsBallOnOwnSide()) SetCloaking(true);
}

void SKCloakingBall::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    SetCloaking(false);
}

void SKCloakingBall::SetCloaking(bool isCloaking) {
    MainBall()->ballShowState->SetCloaking(isCloaking, IBallBehaviour::AllTheWay, CloakSeconds);
}

}  // namespace Kestova
