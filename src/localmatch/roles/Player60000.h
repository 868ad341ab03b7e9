#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

class AimLine;

/// The monkey. Its ultimate lifts the ball high over the net, leaps after it, and smashes it to where a drag on the
/// ultimate button has aimed.
class Player60000 final : public RolePlayer {
public:
    void Fields(auto& field) { field("OffseUltimate", OffseUltimate); }

    /// `angle` is the drag's, in degrees: from 180 to 360 it aims ever further from the net.
    void OnSpaceDragUpdate(float angle);
    void OnSpaceDragState(bool isDragging);

    /// From the ball to the top of the leap: x away from the net, y up.
    Vector2 OffseUltimate{0};
    /// The last aim holds for the rest of the match.
    std::optional<Vector3> UltimateSmashEndPos;

private:
    void OnAwake() override;
    void OnAnimKey(std::string_view key) override;
    void OnShowSpaceSkillEvent() override;

    void UltimateSkill();
    void UltimateSmash();

    Ref<AimLine> LineRenderer;
    /// Where the ball is lifted to.
    Vector2 BallTragetPos{0};
};

}  // namespace EXName
