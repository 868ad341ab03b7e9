#pragma once

#include "engine/Engine.h"

/// Lays the shadow of a role that is on show flat on the floor, and turns it a little with the camera.
class RoleShadow final : public Component {
public:
    void SetData(Ref<Node> newRole, Ref<Node> newQuad, Ref<Node> newCam) {
        role = std::move(newRole);
        quad = std::move(newQuad);
        cam = std::move(newCam);
    }

private:
    static constexpr float RestingAngle = -130;

    void OnFrame() override {
        if (role && quad && cam) quad->SetRotation({90, -90, RestingAngle + QuaternionY(cam->Rotation())});
    }

    static float QuaternionY(Vector3 angles) {
        const Vector3 half = angles * (DegreesToRadians / 2);
        return std::cos(half.x) * std::sin(half.y) * std::cos(half.z) -
               std::sin(half.x) * std::cos(half.y) * std::sin(half.z);
    }

    Ref<Node> role;
    Ref<Node> quad;
    Ref<Node> cam;
};
