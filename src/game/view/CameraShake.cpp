#include "game/view/CameraShake.h"

#include "data/GameConfigMgr.h"

namespace Kestova {
namespace {

/// From -1 to 1, and mostly small: one coordinate of a random point in a sphere.
float DrawJolt() {
    Vector3 point;
    do {
        point = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1);
    return point.z;
}

/// How far the jolts may take the zoom, in court units of half the height. The courts' art reaches only a little
/// beyond what a 4:3 or a 21:9 screen shows.
constexpr float MaxDrift = 0.3f;

}  // namespace

void CameraShake::OnCreate() {
    if (!Camera) Camera = GetNode().GetComponent<Engine::Camera>();
}

void CameraShake::SetShake(float time, float amount) {
    isStretchAnim = false;
    curSize = shakeBase = Camera->halfHeight;
    shake = time;
    shakeAmount = amount;
}

void CameraShake::StartStretchAnim(float) {
    isStretchAnim = true;
    curStretchTime = GameConfigMgr::GameMainConfig().CameraShakeStretchTime;
    stretchStopTime = Time::Now() + curStretchTime;
    Camera->halfHeight = initSize;
}

void CameraShake::OnFrame() {
    if (shake > 0) {
        Camera->halfHeight = std::clamp(curSize + shakeAmount * DrawJolt(), shakeBase - MaxDrift, shakeBase + MaxDrift);
        // The jolts add up, but not in a frozen court, where the zoom would wander off without bound.
        if (Time::Delta() > 0) curSize = Camera->halfHeight;
        shake -= Time::Delta() * decreaseFactor;
    } else if (!isStretchAnim) {
        Camera->halfHeight = initSize;
    }
    if (isStretchAnim) Stretch();
}

void CameraShake::Stretch() {
    const auto secondsLeft = static_cast<float>(stretchStopTime - Time::Now());
    if (secondsLeft <= 0) return;
    const float fullSize = GameConfigMgr::GameMainConfig().CameraShakeMaxSize;
    Camera->halfHeight = Lerp(initSize, fullSize, 1 - secondsLeft / curStretchTime);
}

}  // namespace Kestova
