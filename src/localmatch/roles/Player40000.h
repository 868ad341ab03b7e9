#pragma once

#include "localmatch/roles/RolePlayer.h"

namespace EXName {

/// The bear. Its ultimate rains decoys on the opponent's half, and the real ball last; none may reach the ground. The
/// second order has one more, and they fall faster.
class Player40000 final : public RolePlayer {
public:
    void UseUltFirstOrder() override;
    void UseUltSecondOrder() override;
    void OnGameOver() override;
    /// A point high over the opponent's half.
    Vector3 GetRandomPos() const;

    /// The balls of this rain, in the order in which they fall.
    std::vector<Ref<Node>> cloneds;

private:
    void OnAwake() override;
    void OnAnimKey(std::string_view key) override;
    void OnShowSpaceSkillEvent() override;
    void OnDestroy() override;

    void UltimateSkill();
    Routine CreateSkillBall();
    void GatherRain();
    void AddToRain(Node& ball, Node& carrier);
    void OnBallPlane() { rain.Stop(); }
    void ClearCloned();

    int rainCount = 3;
    /// Units per second.
    float speed = 3;
    RoutineHandle rain;
};

}  // namespace EXName
