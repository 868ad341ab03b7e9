#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

/// The bull. Its ultimate charges across the net, knocks down whoever it meets, and ends where it began. In the second
/// order another press breaks the charge off.
class Player20000 final : public RolePlayer {
public:
    void Fields(auto& field) { field("groundLayer", groundLayer); }

    void UseUltSecondOrder() override;
    void OnUpdate() override;
    void OnGameOver() override;
    void MoveClamp() override;

    /// The layer of those whom the charge can hit.
    int groundLayer = 0;
    /// It is charging.
    bool isMeetBunt = false;

private:
    void OnAnimKey(std::string_view key) override;
    void OnShowSpaceSkillEvent() override;
    void OnDestroy() override;

    void StartBuntBehaviour();
    /// False when the charge is over.
    bool Charge();
    Ref<PlayerBehaviour> PlayerAhead() const;
    void ExitBuntBehaviour();

    /// Set from the start of a charge until the bull is back there, which is a moment after a second press stops it.
    std::optional<Vector2> BuntStartPos;
    Ref<Node> BuntEffect;
};

}  // namespace EXName
