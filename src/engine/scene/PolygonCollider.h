#pragma once

#include "engine/scene/Collider.h"

namespace Engine {

/// A flat outline of any shape, which turns and scales with its node.
class PolygonCollider final : public Collider {
public:
    void Fields(auto& field) {
        Collider::Fields(field);
        field("points", points);
    }

    bool Contains(Vector2 world) const { return Crossings(world, {1, 0}).size() % 2 == 1; }

    Bounds WorldBounds() const override;
    std::optional<float> Intersect(Vector2 origin, Vector2 direction) const override;

    /// The corners in order, from `center`.
    std::vector<Vector2> points;

private:
    std::vector<Vector2> WorldPoints() const;
    /// How far along the ray it crosses each edge that it does cross.
    std::vector<float> Crossings(Vector2 origin, Vector2 direction) const;
};

}  // namespace Engine
