/*
 * Measures angles between vectors, turns them and prints them; all but the printing is done in
 * fixed point.
 */
#include "engine/fixed/Fix64Vector2.h"

#include <fmt/core.h>

namespace MKFrameSync::Math {

// Both vectors are brought to length 1, so that their dot product is the cosine itself.
FixedPoint Fix64Vector2::Angle(Fix64Vector2 a, Fix64Vector2 b) {
    // Rounding can carry the cosine of parallel vectors just past 1.
    return FixedPoint::Acos(Engine::Clamp(Dot(a.Nomalize(), b.Nomalize()), -1, 1));
}

// Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
Fix64Vector2 Fix64Vector2::Rotate(Fix64Vector2 vector, FixedPoint degrees) {
    const FixedPoint radians = degrees * FixedPoint::DegreesToRadians;
    const FixedPoint cosine = FixedPoint::Cos(radians);
    const FixedPoint sine = FixedPoint::Sin(radians);
    return {vector.X * cosine - vector.Y * sine, vector.X * sine + vector.Y * cosine};
}

std::string Fix64Vector2::ToString() const {
    const auto decimal = [](FixedPoint number) { return static_cast<double>(number.Raw()) * 0x1p-32; };
    return fmt::format("X:{}\nY:{}", decimal(X), decimal(Y));
}

}  // namespace MKFrameSync::Math
