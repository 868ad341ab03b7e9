#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike `std::clamp` this is defined for reversed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Stops at both ends; `LerpUnclamped` runs on past them.
template <class T>
T Lerp(T from, std::type_identity_t<T> to, float share) {
    return from + (to - from) * Clamp01(share);
}

template <class T>
T LerpUnclamped(T from, std::type_identity_t<T> to, float share) {
    return from + (to - from) * share;
}

/// At most `step` along the straight way, and never past the goal.
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};

/// Y points up, so `min` is the lower left corner.
struct Rect {
    Vector2 min, max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// The point at shares of the width and height.
    Vector2 At(Vector2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Distances in from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Maps one node's space into another's. Drawing is flat, so x and y turn and scale together and z only adds up.
struct Placement {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector3 origin;

    Vector2 Direction(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vector2 Point(Vector2 point) const { return Direction(point) + Vector2(origin); }
    Vector3 Point(Vector3 point) const { return {Point(Vector2(point)), point.z + origin.z}; }
    Placement operator*(const Placement& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// The smallest upright rectangle that holds the mapped one.
    Rect Enclosing(const Rect& rect) const;

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A placement that is scaled to nothing has no inverse; it then maps every point to the origin.
    Placement Inverse() const;
};

}  // namespace Engine
