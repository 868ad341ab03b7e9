/*
 * Lifts the ball beside the net, sends the monkey up to it when the clip reports the take-off, and
 * ends with the strike and the landing.
 */
#include "lockstep/player/roles/Player60000.h"

#include "lockstep/player/PlayerFigure.h"

namespace Kestova {

namespace {

constexpr std::string_view KEY_TakeOff = "KEY_TakeOff";
constexpr FixedPoint LiftHeight = 5;

}  // namespace

void Player60000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    PullBall({Side(), LiftHeight}, true);
}

void Player60000::DoFrameEventCallBack(std::string_view key) {
    KestoPlayer::DoFrameEventCallBack(key);
    if (key == KEY_TakeOff && IsRallyOn()) TakeOff();
}

void Player60000::TakeOff() {
    constexpr std::string_view Clip = GameDefine::AnimState_UltimateSkill;
    // The take-off has to come before `KEY_StartUlt` in the clip: at 0.5 and 1.25 the leap gets
    // 0.75 seconds.
    const FixedPoint TakeOffTime = GetAnimEventTime(Clip, KEY_StartUlt) - GetAnimEventTime(Clip, KEY_TakeOff);
    PlayerEffects::Show("Fx-HZ-Skill", Figure->EffectOrigin(), PlayerEffects::HudLayer());
    LeapToBall(smashOffset, TakeOffTime, Ease::Linear);
}

void Player60000::UseUltFirstOrder() {
    StrikeWithUltimate(EBallSkill::CycloneSmashBall, EColliderType::perfect);
    Land();
}

}  // namespace Kestova
