#pragma once

#include "engine/render/Camera.h"

/// The z of a screen point is its distance in front of the camera.
namespace MKBasic::Common::GTransform {

inline Engine::Vector3 World2ScreenPos(Engine::Vector3 pos, const Engine::Camera& cam) {
    return cam.WorldToScreen(pos);
}
inline Engine::Vector3 Screen2WorldPos(Engine::Vector3 pos, const Engine::Camera& cam) {
    return cam.ScreenToWorld(pos);
}

}  // namespace MKBasic::Common::GTransform
