#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

/// The husky. Its ultimate calls two clones, which share its half and play on their own. In the second order they
/// smash.
class Player10000 final : public RolePlayer {
public:
    void Fields(auto& field) {
        field("skinne", skinne);
        field("clonedMat", clonedMat);
    }

    void RoleSkill() override;

    std::vector<Ref<Node>> cloneds;
    /// The figure, and its tint on a clone.
    Ref<Node> skinne;
    Color clonedMat = White;

private:
    void OnAnimKey(std::string_view key) override;
    void OnShowSpaceSkillEvent() override;
    void OnDestroy() override;

    void UltimateSkill();
    void CreateCloned(int index, Vector3 rotation);
    void LookLikeClone();
    void DismissClones();

    RoutineHandle dismissal;
};

}  // namespace EXName
