#include "frame/motion/Spinners.h"

namespace {

constexpr float SpinDegreesPerSecond = 100;
// Angles are kept within one turn: one that grew for hours would get too coarse to move smoothly.
constexpr float FullTurn = 360;

}  // namespace

void Rotate::OnFrame() {
    angle.y = std::fmod(angle.y + SpinDegreesPerSecond * Time::Delta(), FullTurn);
    GetNode().SetRotation(angle);
}

void Rotation::OnStart() {
    if (!rorateGo) rorateGo = GetNode().Child(0);
}

void Rotation::OnFrame() {
    if (rorateGo) rorateGo->SetLocalRotation(glm::mod(rorateGo->LocalRotation() + roatePos * rotateSpeed, FullTurn));
}

void RoundAction::OnStart() {
    if (_round_its_center) _center_pos = GetNode().LocalPosition();
}

void RoundAction::OnFrame() {
    temp_angle = std::fmod(temp_angle + _angle_speed * Time::Delta(), FullTurn * DegreesToRadians);
    const Vector2 spoke = Vector2(std::cos(temp_angle), std::sin(temp_angle)) * _radius_length;
    GetNode().SetLocalPosition({Vector2(_center_pos) + spoke, GetNode().LocalPosition().z});
}
