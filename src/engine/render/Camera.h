#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The picture that the host shows. Screen points are pixels from its lower left corner.
namespace Screen {

Vector2 Size();
void SetSize(Vector2 pixels);
Event<>& OnResize();
inline float Aspect() {
    return Size().x / Size().y;
}

}  // namespace Screen

/// An orthographic view, centred on its node. It draws the nodes of its layers, or else the canvas that names it.
class Camera final : public Component {
public:
    void Fields(auto& field) {
        field("halfHeight", halfHeight);
        field("minAspect", minAspect);
        field("depth", depth);
        field("layers", layers);
        field("background", background);
        field("main", isMain);
    }

    /// The enabled camera that is marked `main`: the interface's.
    static Ref<Camera> Main();
    static const std::vector<Camera*>& Enabled();

    /// The z of a screen point is the distance in front of the camera.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// Half of what is seen, in world units.
    Vector2 HalfExtent() const;
    Placement WorldToScreen() const;

    float halfHeight = 5;
    /// On a screen narrower than this the view grows taller, so that nothing is lost at the sides.
    float minAspect = 0;
    /// Cameras draw from the lowest depth up.
    int depth = 0;
    std::vector<int> layers{0};
    /// Clears the screen first.
    std::optional<Color> background;
    bool isMain = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
