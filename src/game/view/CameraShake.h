#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Kestova {

/// Jolts the court camera's zoom for a smash. While it is enabled the zoom is its own.
class CameraShake final : public Component {
public:
    void Fields(auto& field) {
        field("Camera", Camera);
        field("decreaseFactor", decreaseFactor);
    }

    /// Lasts for `time` / `decreaseFactor` seconds, and ends a stretch.
    void SetShake(float time, float amount);
    /// Zooms as far and as long as the tuning asset says, and stays there until the next shake.
    void StartStretchAnim(float time);

    /// The node's own, unless set.
    Ref<Engine::Camera> Camera;
    float decreaseFactor = 2;

private:
    void OnCreate() override;
    void OnEnable() override { initSize = Camera->halfHeight; }
    void OnFrame() override;

    void Stretch();

    /// What is left of the shake.
    float shake = 0;
    float shakeAmount = 0.7f;
    /// Where the jolts so far have taken the zoom, where they began, and where it rests.
    float curSize = 0;
    float shakeBase = 0;
    float initSize = 0;
    bool isStretchAnim = false;
    double stretchStopTime = 0;
    float curStretchTime = 0;
};

}  // namespace Kestova
