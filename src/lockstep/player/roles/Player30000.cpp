/*
 * Pulls the ball to the scientist and shows a warp field there, but only while the rally is on;
 * the shared effects show regardless.
 */
#include "lockstep/player/roles/Player30000.h"

#include "lockstep/player/PlayerFigure.h"

namespace Kestova {

namespace {

/// Where the scientist holds the ball.
constexpr Fix64Vector2 pullBallOffset{1, 1};

}  // namespace

void Player30000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    if (!IsRallyOn()) return;
    PullBall(FromSoles(pullBallOffset), false);
    PlayerEffects::ShowWarpField(FromSoles(pullBallOffset).X.ToFloat());
    Figure->PlayRoleSound();
}

}  // namespace Kestova
