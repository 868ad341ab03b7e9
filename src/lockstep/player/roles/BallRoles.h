#pragma once

#include "lockstep/player/KestoPlayer.h"

// The roles whose ultimate is a strike with a ball skill of their own.
namespace Kestova {

/// The scientist takes the ball and sends it over unseen.
class Player30000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::MomentMoveBall); }
};

/// The bear turns the ball, wherever it is, into a rain on the other half.
class Player40000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::RainBall); }
};

/// The panda takes the ball and pushes it through the net as a shock wave.
class Player50000 final : public KestoPlayer {
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override { StrikeWithUltimate(EBallSkill::ShockWaveBall); }
};

/// The monkey lifts the ball high beside the net, leaps up to it and smashes it.
class Player60000 final : public KestoPlayer {
public:
    void Fields(auto& field) { field("smashOffset", smashOffset); }

private:
    void DoFrameEventCallBack(std::string_view key) override;
    void ShowUltHandEffect() override;
    void UseUltFirstOrder() override;
    void TakeOff();

    /// From the ball to the leaping figure's soles: away from the net, and up.
    Vector2 smashOffset{1, -0.5f};
};

}  // namespace Kestova
