/*
 * Joins consecutive court points with segments, converting each to the node's local space; fewer
 * than two points draw nothing.
 */
#include "localmatch/roles/AimLine.h"

#include "engine/render/Painter.h"

namespace EXName {

void AimLine::Draw(Painter& painter) {
    const auto local = [this](size_t point) { return Vector2(GetNode().WorldToLocal(points[point])); };
    for (size_t point = 1; point < points.size(); ++point)
        painter.DrawLine(local(point - 1), local(point), width, color);
}

}  // namespace EXName
