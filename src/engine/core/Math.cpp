#include "engine/core/Math.h"

namespace Engine {

Placement Placement::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Placement inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -Vector3(inverse.Direction(origin), origin.z);
    return inverse;
}

}  // namespace Engine
