#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A smooth line through (time, value) keys that never overshoots them, and is level before the first and after the
/// last. Two keys give a straight line.
struct Curve {
    std::vector<Vector2> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
};

}  // namespace Engine
