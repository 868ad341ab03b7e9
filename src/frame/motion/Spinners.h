#pragma once

#include "engine/Engine.h"

/// Turns its node about the upright axis, at a steady pace.
class Rotate final : public Component {
    void OnStart() override { angle = GetNode().Rotation(); }
    void OnFrame() override;

    Vector3 angle;
};

/// Turns a node by a fixed step on every frame, whatever the frame rate or the time scale.
class Rotation final : public Component {
public:
    void Fields(auto& field) {
        field("roatePos", roatePos);
        field("rorateGo", rorateGo);
        field("rotateSpeed", rotateSpeed);
    }

    /// Degrees per frame, times `rotateSpeed`.
    Vector3 roatePos;
    /// By default the first child.
    Ref<Node> rorateGo;
    float rotateSpeed = 10;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Carries its node round a circle in the parent's space.
class RoundAction final : public Component {
public:
    void Fields(auto& field) {
        field("_radius_length", _radius_length);
        field("_angle_speed", _angle_speed);
        field("temp_angle", temp_angle);
        field("_center_pos", _center_pos);
        field("_round_its_center", _round_its_center);
    }

    float _radius_length = 0;
    /// Radians per second, and radians.
    float _angle_speed = 0;
    float temp_angle = 0;
    Vector3 _center_pos;
    /// Takes the place where the node starts as the centre.
    bool _round_its_center = false;

private:
    void OnStart() override;
    void OnFrame() override;
};
