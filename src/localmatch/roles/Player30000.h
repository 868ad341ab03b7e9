#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

/// The scientist. Its ultimate takes the ball in hand and lobs it unseen. In the second order another press sends the
/// ball on from wherever it is.
class Player30000 final : public RolePlayer {
public:
    void UseUltSecondOrder() override;
    void OnGameOver() override;

private:
    void OnAnimKey(std::string_view key) override;
    void OnShowSpaceSkillEvent() override;

    void OnPullBallKey();
    void OneOrderAttack();
    void SecondOrderAttack();
    AttackBallData WarpShot();

    /// The first of the two presses has been made.
    bool isUseOneOrderAttack = false;
};

}  // namespace EXName
