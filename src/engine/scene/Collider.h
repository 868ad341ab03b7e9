#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box along the world's axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
};

/// A shape that code can measure and cast rays at. Nothing moves it and it pushes nothing.
class Collider : public Component {
public:
    void Fields(auto& field) { field("center", center); }

    virtual Bounds WorldBounds() const = 0;
    /// How far along the ray, in the x-y plane, the shape begins; 0 from inside. `direction` has length 1.
    virtual std::optional<float> Intersect(Vector2 origin, Vector2 direction) const = 0;

    Vector3 center;
};

class BoxCollider final : public Collider {
public:
    void Fields(auto& field) {
        Collider::Fields(field);
        field("size", size);
    }

    Bounds WorldBounds() const override;
    std::optional<float> Intersect(Vector2 origin, Vector2 direction) const override;

    Vector3 size{1};
};

class SphereCollider final : public Collider {
public:
    void Fields(auto& field) {
        Collider::Fields(field);
        field("radius", radius);
    }

    Bounds WorldBounds() const override;
    std::optional<float> Intersect(Vector2 origin, Vector2 direction) const override;

    float radius = 0.5f;
};

struct RayHit {
    Ref<Collider> collider;
    Vector2 point;
    float distance = 0;
};

using ColliderFilter = std::function<bool(const Collider&)>;

/// The nearest enabled collider on an active node that the filter, when there is one, accepts.
std::optional<RayHit> CastRay(Vector2 origin, Vector2 direction, float maxDistance, const ColliderFilter& filter = {});
/// What a ray into the screen would hit: the first such collider that covers the point.
Ref<Collider> ColliderAt(Vector2 point, const ColliderFilter& filter = {});

}  // namespace Engine
