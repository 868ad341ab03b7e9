/*
 * Runs skills that check the ball step by step and act when its place or its last striker fits.
 * One stops a ball low over the holder's half, one slows the opponent's balls there, and one hides
 * the holder's shot. The last two learn the striker from an attack event they subscribe to on
 * creation, so strikes made before the skill fires count too.
 */
#include "localmatch/skills/BallWatchers.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/PlayerEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/GameStateMgr.h"

namespace EXName {
namespace {

constexpr float StopBelow = 1.2f;

}  // namespace

Routine SKAutoStop::OnUpdate() {
    Property.TimePer = 1;
    ShowProperty();
    while (Ball()->BallPosition().y >= StopBelow || !IsBallOnOwnHalf()) co_await NextFixedStep();
    StopBall();
    // The skill stays in use for one more fixed step after the stop.
    co_await NextFixedStep();
    OnSkillExit();
}

void SKAutoStop::StopBall() {
    const Vector3 at = Ball()->BallPosition();
    Kestova::PlayerEffects::ShowBallStop(at);
    EventMessageArgs args(EventKey::Game_BallType_AI_AutoStopPoint, at);
    args.AddOrReplaceMessage(EventKey::Game_BallType_AI_AutoStop_Player, player);
    EventManager::PostEvent(EventKey::Game_BallType_AI, args);
    Ball()->SmashPause();
    ShowProperty();
}

void StrikerWatcher::OnCreate() {
    KestoSkillBase::OnCreate();
    Kestova::GameMgr::Instance().EXAttackBall.Add(this, &StrikerWatcher::OnAttackBall);
}

void SKSlowBall::OnEffectFrame() {
    const Ref<KestovaBehaviour> kesto = Ball();
    const bool isSlowDown = IsBallOnOwnHalf() && !HasHolderStruckLast();
    // A share of 0.3 leaves a ball of speed 10 with 7. Working from the defined speed keeps the
    // cut from adding up frame by frame.
    if (isSlowDown) kesto->SetPathSpeed(kesto->defineMoveSpeed * (1 - Share()));
    kesto->BallBase->SetSlowBall(isSlowDown);
}

void SKSlowBall::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    const Ref<KestovaBehaviour> kesto = Ball();
    // The skill may end when the ball is already gone, and then there is no speed to restore.
    if (!kesto || !kesto->BallBase) return;
    kesto->BallBase->SetSlowBall(false);
    kesto->SetPathSpeed(kesto->defineMoveSpeed);
}

void SKCloakingBall::OnCreate() {
    StrikerWatcher::OnCreate();
    EventManager::RegisterEvent(EventKey::Game_Ball_Net, {this, &SKCloakingBall::OnBallNet});
}

Routine SKCloakingBall::OnUpdate() {
    // A net crossing from an earlier use would otherwise end this one at once.
    isExit = false;
    // The strike that fires the skill has yet to launch the ball.
    co_await EndOfFrame();
    while (!isExit && GameStateMgr::Instance().GameState() == EGameState::GameStart) {
        // Until the holder strikes, the loop only waits. Afterwards it hides the ball, and it ends
        // when the ball leaves the holder's half.
        if (HasHolderStruckLast()) {
            if (!IsBallOnOwnHalf()) break;
            SetHidden(true);
        }
        co_await EndOfFrame();
    }
    OnSkillExit();
}

void SKCloakingBall::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    // The ball is shown again only if this skill hid it, so an exit before the strike leaves its
    // visibility alone.
    if (isHidden && Ball()) SetHidden(false);
}

void SKCloakingBall::SetHidden(bool hidden) {
    isHidden = hidden;
    Ball()->SetCloaking(hidden, Kestova::IBallBehaviour::AllTheWay);
}

}  // namespace EXName
