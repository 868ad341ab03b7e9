#include "lockstep/player/roles/Player50000.h"

#include "frame/helpers/WaitForTheDelay.h"
#include "lockstep/player/PlayerFigure.h"

namespace Kestova {

namespace {

/// Where the panda holds the ball.
constexpr Fix64Vector2 pullBallOffset{1, 1};
/// Real seconds from the panda's splash to its swirl.
constexpr float SwirlDelay = 1.2f;

}  // namespace

void Player50000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    PullBall(FromSoles(pullBallOffset), false);
    WaitForTheDelay::WaitRealTime(*Figure, SwirlDelay, [this] {
        PlayerEffects::Show("Fx-ZOV-Skill", Figure->EffectOrigin(), PlayerEffects::ScreenAnchor(ChairType),
                            ChairType == EPlayerChair::Right);
        Figure->PlayRoleSound();
    });
}

}  // namespace Kestova
