/*
 * Holds the picture's size and the enabled cameras for each run, and maps between world and
 * screen. Cameras list themselves in the order they are enabled, and both directions of the
 * mapping come from one placement.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

struct Display {
    Vector2 size{1366, 768};
    Event<> onResize;
    std::vector<Camera*> cameras;
};

}  // namespace

Vector2 Screen::Size() {
    return PerRun<Display>().size;
}

void Screen::SetSize(Vector2 pixels) {
    // Keeps the aspect and the scale from dividing by zero.
    pixels = glm::max(pixels, Vector2(1));
    // The size is stored before listeners are called, so they read the new one; an unchanged size
    // calls none.
    if (std::exchange(PerRun<Display>().size, pixels) != pixels) OnResize()();
}

Event<>& Screen::OnResize() {
    return PerRun<Display>().onResize;
}

const std::vector<Camera*>& Camera::Enabled() {
    return PerRun<Display>().cameras;
}

Ref<Camera> Camera::Main() {
    const auto main = std::ranges::find_if(Enabled(), &Camera::isMain);
    return main == Enabled().end() ? nullptr : *main;
}

void Camera::OnEnable() {
    PerRun<Display>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a disabled camera must leave it.
    std::erase(PerRun<Display>().cameras, this);
}

Vector2 Camera::HalfExtent() const {
    // With `halfHeight` 5 and `minAspect` 2, a square screen gets 10 by 10, as wide as 5 * 2.
    const float height = halfHeight * std::max(1.0f, minAspect / Screen::Aspect());
    return {height * Screen::Aspect(), height};
}

Placement Camera::WorldToScreen() const {
    const float scale = Screen::Size().y / (2 * HalfExtent().y);
    const float roll = GetNode().Rotation().z * DegreesToRadians;
    // Turns against the camera's own roll.
    const Vector2 xAxis = Vector2(std::cos(roll), -std::sin(roll)) * scale;
    const Placement view{xAxis, {-xAxis.y, xAxis.x}, {Screen::Size() * 0.5f, 0}};
    return view * Placement{.origin = -GetNode().Position()};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    return WorldToScreen().Point(world);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    return WorldToScreen().Inverse().Point(screen);
}

}  // namespace Engine
