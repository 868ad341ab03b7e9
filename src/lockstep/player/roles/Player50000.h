#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// The panda takes the ball and pushes it through the net as a shock wave.
class Player50000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::ShockWaveBall); }
};

}  // namespace Kestova
