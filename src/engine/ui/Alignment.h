#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
ENUM_NAMES(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// The point of a rectangle that it names, in shares from the lower left.
inline Vector2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

}  // namespace Engine
