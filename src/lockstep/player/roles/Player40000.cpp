/*
 * Adds a rain cloud and the role's sound to the shared ultimate effects.
 */
#include "lockstep/player/roles/Player40000.h"

#include "lockstep/player/PlayerFigure.h"

namespace Kestova {

void Player40000::ShowUltHandEffect() {
    KestoPlayer::ShowUltHandEffect();
    PlayerEffects::ShowRainCloud(ChairType);
    Figure->PlayRoleSound();
}

}  // namespace Kestova
