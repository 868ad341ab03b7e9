#pragma once

#include "engine/Engine.h"

namespace EXName {

class PlayerBehaviour;

/// Walks a player from the baseline to the middle of its half, where it taunts; then the first rally is called.
class PlayerEnterSite final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    Vector3 GoalPoint() const;
    void Arrive();

    Ref<PlayerBehaviour> player;
};

}  // namespace EXName
