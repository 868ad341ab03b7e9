/*
 * Evaluates a smooth curve by cubic Hermite interpolation. Evaluate finds the two keys around the
 * time, asks Tangent for the slope at each and blends them; the search expects keys in ascending
 * order of time.
 */
#include "engine/core/Curve.h"

namespace Engine {
namespace {

float Slope(Vector2 from, Vector2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

// The harmonic mean of the slopes on either side, and level at a peak, is what rules out overshooting.
float Tangent(const std::vector<Vector2>& keys, size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    // The next key is strictly later than the time and the one before it is not, so span.x is
    // above zero even where keys share a time.
    const auto next = std::ranges::find_if(keys, [time](Vector2 key) { return key.x > time; });
    if (next == keys.end()) return keys.back().y;

    const size_t index = next - keys.begin();
    const Vector2 from = keys[index - 1];
    const Vector2 span = *next - from;
    const float share = (time - from.x) / span.x;
    const float rest = 1 - share;
    // Keys (0, 0) and (10, 20) at time 2.5 have tangents of 2 and a bend of 0.1875, so the result
    // is 3.125 + 1.875 = 5.
    const float bend = share * rest * (Tangent(keys, index - 1) * rest - Tangent(keys, index) * share);
    return from.y + span.y * share * share * (3 - 2 * share) + span.x * bend;
}

}  // namespace Engine
