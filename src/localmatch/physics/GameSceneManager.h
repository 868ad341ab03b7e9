#pragma once

#include "localmatch/physics/PhysicsManager.h"

/// Sets up the bodies' world in the game's scene and has it look for contacts on every fixed step.
class GameSceneManager final : public MKBasic::Common::SceneSingletion<GameSceneManager> {
public:
    void Fields(auto& field) {
        field("Ground", Ground);
        field("X", X);
        field("Y", Y);
    }

    QTK::Physics::Rectangle GetSecneSize() const {
        const Vector3 middle = Ground->Position();
        return {{middle.x, middle.z}, {X, Y}};
    }

    Ref<Node> Ground;
    /// Half the world's width and height.
    int X = 50;
    int Y = 50;

private:
    void OnCreate() override { QTK::Physics::PhysicsManager::Instance().Init({}, GetSecneSize()); }
    void OnFixedStep() override { QTK::Physics::PhysicsManager::Instance().UpdateCheckCollision(); }
};
