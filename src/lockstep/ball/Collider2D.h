#pragma once

#include "engine/Engine.h"
#include "engine/fixed/Fix64Vector2.h"

/// A shape on the ground plane that is tested in fixed point, against one other at a time.
class Collider2DBase : public Component {
public:
    void Fields(auto& field) {
        field("EnableCheck", EnableCheck);
        field("IsStatic", IsStatic);
    }

    virtual bool Check(const Collider2DBase& other) const = 0;
    virtual Fix64Vector2 GetPos() const = 0;
    virtual FixedPoint GetHalfHeight() const = 0;
    virtual FixedPoint GetHalfWidth() const = 0;

    bool EnableCheck = true;
    bool IsStatic = true;
};

/// A circle. It takes the other shape for one too.
class SphereCollider2D final : public Collider2DBase {
public:
    bool Check(const Collider2DBase& other) const override {
        return Fix64Vector2::Distance(GetPos(), other.GetPos()) <= Radius + other.GetHalfHeight();
    }
    Fix64Vector2 GetPos() const override { return {GetNode().LocalPosition().x, GetNode().LocalPosition().z}; }
    FixedPoint GetHalfHeight() const override { return Radius; }
    FixedPoint GetHalfWidth() const override { return Radius; }

    FixedPoint Radius = FixedPoint::Ratio(1, 2);
};
