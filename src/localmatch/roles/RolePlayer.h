#pragma once

#include "localmatch/player/KestoPlayer.h"

namespace EXName {

namespace PlayerEffects = Kestova::PlayerEffects;

/// What the six roles' ultimates share. An order plays the clip "UltimateSkill", whose keys freeze the game for the
/// show and then set off the role's action.
class RolePlayer : public KestoPlayer {
public:
    void RoleSkill() override { SetAnimatorPlay(GameDefine::AnimState_UltimateSkill); }
    void UseUltFirstOrder() override;
    void UseUltSecondOrder() override { UseUltFirstOrder(); }

protected:
    static constexpr std::string_view UltimateSkillKey = "UltimateSkill";
    static constexpr std::string_view PullBallKey = "PullBallKey";

    void OnShowSpaceSkillEvent() override;

    /// Puts out the own player's ultimate button. Until then it can be pressed a second time.
    void SpendButton() const;
    void PlayRoleSound() const;
    void EnterBackdrop() const;
    void ExitBackdrop() const;
    void RecordUltimate() const;
    /// A perfect strike by this player.
    AttackBallData PerfectStrike(EAttackBallType type);

    /// The baselines' distance from the net.
    static float HalfLength();
    /// An offset along the court, whichever half the player is on.
    Vector3 TowardsNet(float distance) const { return {-Side() * distance, 0, 0}; }
};

}  // namespace EXName
