#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// The scientist takes the ball and sends it over unseen.
class Player30000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::MomentMoveBall); }
};

}  // namespace Kestova
