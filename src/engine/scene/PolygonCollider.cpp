/*
 * Treats the outline as a closed polygon in world space and tests rays by the edges they cross.
 * `Crossings` moves the corners into the ray's space, where an edge counts if it passes from one
 * side of the x axis to the other ahead of the start. An odd number of crossings means that the
 * start is inside, which `Intersect` and `Contains` both rely on.
 */
#include "engine/scene/PolygonCollider.h"

#include "engine/scene/Node.h"

namespace Engine {

Bounds PolygonCollider::WorldBounds() const {
    const Vector3 origin = GetNode().LocalToWorld(center);
    const std::vector<Vector2> corners = WorldPoints();
    // Without points there is no first corner to begin the box with, so the bounds shrink to the
    // centre.
    if (corners.empty()) return {origin, {}};
    Rect box{corners[0], corners[0]};
    for (const Vector2& corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return {{box.Center(), origin.z}, {box.Size(), 0}};
}

std::optional<float> PolygonCollider::Intersect(Vector2 origin, Vector2 direction) const {
    const std::vector<float> crossings = Crossings(origin, direction);
    if (crossings.empty()) return std::nullopt;
    // A ray that starts inside hits at distance 0, otherwise at the nearest crossing.
    return crossings.size() % 2 == 1 ? 0 : std::ranges::min(crossings);
}

std::vector<Vector2> PolygonCollider::WorldPoints() const {
    const Placement toWorld = GetNode().ToWorld();
    std::vector<Vector2> corners;
    for (const Vector2& point : points) corners.push_back(toWorld.Point(point + Vector2(center)));
    return corners;
}

std::vector<float> PolygonCollider::Crossings(Vector2 origin, Vector2 direction) const {
    // In this space the ray is the positive x axis.
    const Placement toRay = Placement{direction, {-direction.y, direction.x}, {origin, 0}}.Inverse();
    const std::vector<Vector2> corners = WorldPoints();
    std::vector<float> crossings;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vector2 from = toRay.Point(corners[index]);
        const Vector2 to = toRay.Point(corners[(index + 1) % corners.size()]);
        // A corner at exactly 0 counts as below, so a ray through a corner between two rising
        // edges crosses once, not twice. Edges along the ray are skipped, which also keeps the
        // next division from being by zero.
        if ((from.y > 0) == (to.y > 0)) continue;
        // For y going from 1 to -3 the share is 1 / 4 of the edge.
        const float distance = Lerp(from.x, to.x, from.y / (from.y - to.y));
        if (distance > 0) crossings.push_back(distance);
    }
    return crossings;
}

}  // namespace Engine
