#pragma once

#include "localmatch/ai/AIController.h"

namespace EXName {

/// A plainer computer player that goes by the `AIBallData` table: no levels, no reaction time and no errors. It plays
/// a character whose template carries it.
class PlayerAIControl2 final : public AIController {
private:
    void OnCreate() override;
    void OnFixedStep() override;

    void OnPlayerAttackBall(const Ref<KestoPlayer>& obj);
    EAttackBallType GetAttackType(bool isSelf);
    bool SmashAttack();
    void HeadAndFootAttack(bool isSelf, EAttackBallType stroke);

    bool IsMy(const Ref<KestoPlayer>& obj) const { return obj == &Player(); }
    /// The flight ends on this player's half.
    bool PathANet() const;
    bool IsMovePoint() const;
    bool IsMoveAttackPoint() const;
    bool IsMeetAttackPoint() const;

    Vector2 MovePoint{0, KestoPlayer::StandingHeight};
    Vector2 AttackPoint{0};
    EAttackBallType AttackType = EAttackBallType::None;
};

}  // namespace EXName
