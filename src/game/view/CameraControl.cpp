/*
 * Moves the camera to a close-up with two tweens, one for its position and one for the zoom, and
 * puts back what OnCreate recorded. CameraShake writes the same zoom, so it is off from the start
 * of a close-up until the reset.
 */
#include "game/view/CameraControl.h"

namespace Kestova {
namespace {

constexpr float LeftmostCloseUp = -6;
constexpr float CloseUpHeight = 2;

}  // namespace

void CameraControl::OnCreate() {
    if (!CameraShake) CameraShake = GetNode().GetComponent<Kestova::CameraShake>();
    if (!ModelCamera) ModelCamera = GetNode().GetComponent<Camera>();
    initData.RecordTransform(ModelCamera->GetNode());
    initSize = ModelCamera->halfHeight;
}

void CameraControl::ResetTransform() {
    StopCloseUp();
    ModelCamera->halfHeight = initSize;
    TransformData::SetTransform(ModelCamera->GetNode(), initData);
    // Comes after the zoom is restored, because enabling the shake makes it take the current zoom
    // as its resting one.
    CameraShake->SetEnabled(true);
}

void CameraControl::ShotBehavior(Vector2 pos, float size) {
    CameraShake->SetEnabled(false);
    StopCloseUp();
    Node& eye = ModelCamera->GetNode();
    // A player at x = -9 is framed at -6, while one at 4 is framed at 4: only the left side is
    // bounded.
    const Vector3 target{std::max(pos.x, LeftmostCloseUp), CloseUpHeight, eye.Position().z};
    const auto zoom = [this](float halfHeight) { ModelCamera->halfHeight = halfHeight; };
    animMove = Tweens::Move(eye, target, moveXTime).SetEase(Ease::Linear);
    animSize = Tweens::Value(this, ModelCamera->halfHeight, size, moveXTime, zoom).SetEase(Ease::Linear);
}

void CameraControl::StopCloseUp() {
    animMove.Kill();
    animSize.Kill();
}

}  // namespace Kestova
