#pragma once

#include "engine/Engine.h"

namespace EXName {

/// A decoy that flies beside the ball, touches nothing, and vanishes where its path ends.
class ClonedBehaviour final : public Component {
public:
    void SetPath(std::vector<Vector3> points, float speed);

    std::vector<Vector3> path;
    /// How solid the skill's level rates it.
    float TransVal = 1;

private:
    void OnStart() override;
    void Vanish() { GetNode().Destroy(); }
};

/// Hides the ball for one flight, and gives it away by an afterimage now and then.
class MomentMoveBehaviour final : public Component {
public:
    void OnEnter();
    void OnExit();

private:
    enum class Phase { Showing, Counting };

    /// The fixed steps that each phase counts up to.
    static constexpr int showFixed = 1;
    static constexpr int missFixed = 15;

    void OnStart() override;
    void OnFixedStep() override;
    void ShowBall(bool show) const;
    void LeaveAfterimage() const;

    bool isUpdate = false;
    Phase curState = Phase::Counting;
    int curFixed = 0;
};

}  // namespace EXName
