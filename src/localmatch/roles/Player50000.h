#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

/// The panda. Its ultimate draws the ball in and drives it off on a shock wave that knocks down whoever it meets. In
/// the second order another press, while it gathers its strength, lets the wave go early and short.
class Player50000 final : public RolePlayer {
public:
    void UseUltFirstOrder() override;
    void UseUltSecondOrder() override;
    void OnGameOver() override;

private:
    static constexpr float FirstOrderDistance = 4;
    static constexpr float FirstSecondDistance = 2;

    void OnAnimKey(std::string_view key) override;
    void PullBallAnim();
    void UltimateSkill();

    /// How far the wave carries the ball.
    float Distance = FirstOrderDistance;
    /// The first of the two presses has been made.
    bool isUseSecondOrder = false;
};

}  // namespace EXName
