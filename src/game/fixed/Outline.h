#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/fixed/Fix64Vector2.h"

/// The geometry of one convex shape, which the networked match's colliders and the local match's bodies share.
namespace MKFrameSync::Math::Outline {

/// Relative to the shape's position, clockwise from the upper right.
using Corners = std::span<const Fix64Vector2>;

struct Crossing {
    Fix64Vector2 edgeStart, edgeEnd, point;
};

std::array<Fix64Vector2, 4> Box(Fix64Vector2 halfSize);
/// Of the upright box around the corners and the shape's own position.
Fix64Vector2 HalfSize(Corners corners);
/// Of two that are equally far, the earlier.
Fix64Vector2 FarthestCorner(Corners corners, Fix64Vector2 direction);

/// The way on for a shape that faces `forward` and has met `other`: straight ahead, or along one of the other's edges.
/// `offset` leads from the other's position to its own. The result is not normalised.
std::optional<Fix64Vector2> ContactDirection(Corners other, Fix64Vector2 offset, Fix64Vector2 forward);

/// Where segment `p0`-`p1` crosses segment `p2`-`p3`. Parallel ones never do.
std::optional<Fix64Vector2> lineIntersection(Fix64Vector2 p0, Fix64Vector2 p1, Fix64Vector2 p2, Fix64Vector2 p3);
/// The first edge, in the corners' order, that the segment crosses. One that lies wholly inside crosses none.
std::optional<Crossing> FirstCrossing(Corners corners, Fix64Vector2 position, Fix64Vector2 start, Fix64Vector2 end);

}  // namespace MKFrameSync::Math::Outline
