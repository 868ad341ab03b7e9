#pragma once

#include "localmatch/ai/AIController.h"

namespace EXName {

/// A simple driver for a husky's clone: it swings at whatever falls on its half, walks only after a rain of balls, and
/// after twenty real seconds blinks and is gone.
class ClonedCode final : public AIController {
private:
    void OnStart() override;
    void OnFrame() override;

    Routine LiveOut();
    void OnPlayerAttackBall();
    std::string_view GetAttackType() const;
    void OnBallType(const EventMessageArgs& args);
    void Walk();
    void ChaseRain();

    std::optional<Vector3> movePoint;
    /// It swings at a ball that is lower.
    float targetBallHight = 1;
    /// Empty until the first strike.
    std::string_view curAttackType;

    std::vector<Ref<Node>> rainsModel;
    size_t rainIndex = 0;
    Ref<Node> curRainTarget;
};

}  // namespace EXName
