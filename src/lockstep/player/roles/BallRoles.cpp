/*
 * Shows the ultimates of four roles and carries out the monkey's strike. `ShowUltHandEffect` runs
 * the shared part first, then pulls the ball or raises a cloud; the strike itself is left to
 * `UseUltFirstOrder`. The monkey also leaps, set off by an event of its clip.
 */
#include "lockstep/player/roles/BallRoles.h"

#include "frame/helpers/WaitForTheDelay.h"
#include "lockstep/player/PlayerFigure.h"

namespace Kestova {
namespace {

/// Where the scientist and the panda hold the ball.
constexpr Fix64Vector2 pullBallOffset{1, 1};
/// Real seconds from the panda's splash to its swirl.
constexpr float SwirlDelay = 1.2f;

constexpr std::string_view KEY_TakeOff = "KEY_TakeOff";
constexpr FixedPoint LiftHeight = 5;

}  // namespace

void Player30000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    // Once the rally is over the shared effects still show, but the ball is not pulled.
    if (!IsRallyOn()) return;
    PullBall(FromSoles(pullBallOffset), false);
    PlayerEffects::ShowWarpField(FromSoles(pullBallOffset).X.ToFloat());
    Figure->PlayRoleSound();
}

void Player40000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    PlayerEffects::ShowRainCloud(ChairType);
    Figure->PlayRoleSound();
}

void Player50000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    PullBall(FromSoles(pullBallOffset), false);
    // Waits on the figure, so `EndUltimate` can still cancel it. The origin is read when the swirl
    // appears, not now.
    WaitForTheDelay::WaitRealTime(*Figure, SwirlDelay, [this] {
        PlayerEffects::Show("Fx-ZOV-Skill", Figure->EffectOrigin(), PlayerEffects::ScreenAnchor(ChairType),
                            ChairType == EPlayerChair::Right);
        Figure->PlayRoleSound();
    });
}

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
    // With the take-off at 0.4 and `KEY_StartUlt` at 1.1, the leap lasts 0.7 seconds and ends as
    // the clip reaches the second event.
    const FixedPoint TakeOffTime = GetAnimEventTime(Clip, KEY_StartUlt) - GetAnimEventTime(Clip, KEY_TakeOff);
    PlayerEffects::Show("Fx-HZ-Skill", Figure->EffectOrigin(), PlayerEffects::HudLayer());
    LeapToBall(smashOffset, TakeOffTime, Ease::Linear);
}

void Player60000::UseUltFirstOrder() {
    StrikeWithUltimate(EBallSkill::CycloneSmashBall, EColliderType::perfect);
    Land();
}

}  // namespace Kestova
