#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// The bear turns the ball, wherever it is, into a rain on the other half.
class Player40000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::RainBall); }
};

}  // namespace Kestova
