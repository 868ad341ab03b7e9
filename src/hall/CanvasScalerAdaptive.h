#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Kestova {

/// Has the canvas on its node match the height of a screen that is wider than 16:9, whatever its reference's shape.
class CanvasScalerAdaptive final : public Component {
private:
    static constexpr float WideAspect = 1.7777778f;

    // A canvas matches the height of every screen that is wider than its reference.
    void OnCreate() override {
        Vector2& reference = GetNode().GetComponent<Canvas>()->reference;
        if (Screen::Aspect() > WideAspect) reference.x = std::min(reference.x, reference.y * WideAspect);
    }
};

}  // namespace Kestova
