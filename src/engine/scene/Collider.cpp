/*
 * Measures boxes and spheres in world space and finds the one that a ray in the x-y plane meets
 * first. CastRay hands each accepted collider a direction of length 1 and keeps the smallest
 * distance it gets back. ColliderAt is the same cast with no length, so it relies on shapes
 * answering 0 from inside.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Scene.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch have a gap of 0 and count as intersecting, so a point on the surface
    // is contained.
    const Vector3 gap = glm::abs(center - other.center) - Extents() - other.Extents();
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds BoxCollider::WorldBounds() const {
    const Placement toWorld = GetNode().ToWorld();
    const Rect flat = toWorld.Enclosing({{}, size});
    return {toWorld.Point(center), {flat.Size(), std::abs(size.z * GetNode().WorldScale().z)}};
}

std::optional<float> BoxCollider::Intersect(Vector2 origin, Vector2 direction) const {
    const Placement toLocal = GetNode().ToWorld().Inverse();
    if (toLocal.Determinant() == 0) return std::nullopt;
    const Vector2 start = toLocal.Point(origin) - Vector2(center);
    // Not normalised again, so distances stay in world units: at scale 2, a box of size 1 met from
    // x = -3 gives start -1.5, way 0.5 and enters at 2.
    const Vector2 way = toLocal.Direction(direction);
    float enters = 0, leaves = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = size[axis] / 2;
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > reach) return std::nullopt;
            continue;
        }
        const float low = (-reach - start[axis]) / way[axis], high = (reach - start[axis]) / way[axis];
        // A negative way swaps the two sides, hence min and max.
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

Bounds SphereCollider::WorldBounds() const {
    const Vector3 scale = glm::abs(GetNode().WorldScale());
    return {GetNode().LocalToWorld(center), Vector3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}

std::optional<float> SphereCollider::Intersect(Vector2 origin, Vector2 direction) const {
    const Bounds bounds = WorldBounds();
    const Vector2 toCenter = Vector2(bounds.center) - origin;
    const float along = glm::dot(toCenter, direction);
    // Pythagoras, which needs a direction of length 1: radius 5 and toCenter (10, 3) give 25 - 109
    // + 100 = 16, so the ray enters at 10 - 4 = 6.
    const float halfChordSquared =
        bounds.Extents().x * bounds.Extents().x - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared < 0 || along + std::sqrt(halfChordSquared) < 0) return std::nullopt;
    return std::max(0.0f, along - std::sqrt(halfChordSquared));
}

std::optional<RayHit> CastRay(Vector2 origin, Vector2 direction, float maxDistance, const ColliderFilter& filter) {
    if (direction == Vector2()) return std::nullopt;
    direction = glm::normalize(direction);
    std::optional<RayHit> nearest;
    for (const Ref<Collider>& collider : Scene::Root().GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || (filter && !filter(*collider))) continue;
        const std::optional<float> distance = collider->Intersect(origin, direction);
        // On equal distances the first collider found stays.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = {collider, origin + direction * *distance, *distance};
    }
    return nearest;
}

Ref<Collider> ColliderAt(Vector2 point, const ColliderFilter& filter) {
    const std::optional<RayHit> hit = CastRay(point, {1, 0}, 0, filter);
    return hit ? hit->collider : nullptr;
}

}  // namespace Engine
