#pragma once

#include "engine/Engine.h"
#include "engine/scene/PolygonCollider.h"
#include "engine/ui/Image.h"

/// An image that pointers hit only within the polygon on its node.
class UIImageAnomaly final : public Image {
public:
    bool Covers(Vector2 local) const override {
        const Ref<PolygonCollider> polygonCollider = GetNode().GetComponent<PolygonCollider>();
        return polygonCollider && polygonCollider->Contains(GetNode().ToWorld().Point(local));
    }
};
