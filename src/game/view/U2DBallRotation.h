#pragma once

#include "engine/Engine.h"
#include "game/view/CameraControl.h"

/// Keeps a flat ball turned towards the camera.
class U2DBallRotation final : public Component {
private:
    void OnFrame() override {
        if (Scene::FindComponent<Kestova::CameraControl>()) GetNode().SetRotation({GetNode().Rotation().x, 90, 0});
    }
};
