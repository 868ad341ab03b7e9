/*
 * Computes the bounds of a mapped rectangle and the inverse of a placement.
 */
#include "engine/core/Math.h"

namespace Engine {

Rect Placement::Enclosing(const Rect& rect) const {
    const Vector2 center = Point(rect.Center());
    // Absolute values make both axes widen the box: a quarter turn of a 4 by 2 rectangle reaches 1
    // across and 2 up.
    const Vector2 reach = (glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height()) * 0.5f;
    return {center - reach, center + reach};
}

Placement Placement::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Placement inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -Vector3(inverse.Direction(origin), origin.z);
    return inverse;
}

}  // namespace Engine
