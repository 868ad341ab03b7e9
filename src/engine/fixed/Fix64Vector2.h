#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/fixed/FixedPoint.h"

using Engine::FixedPoint;

namespace MKFrameSync::Math {

/// A point or direction that every device computes to the same bits. `X` runs across the court and `Y` is height.
struct Fix64Vector2 {
    constexpr Fix64Vector2() = default;
    constexpr Fix64Vector2(int x, int y) : X(x), Y(y) {}
    constexpr Fix64Vector2(FixedPoint x, FixedPoint y) : X(x), Y(y) {}
    Fix64Vector2(float x, float y) : X(x), Y(y) {}

    static const Fix64Vector2 Up;

    static constexpr Fix64Vector2 SetVertex(FixedPoint x, FixedPoint y) { return {x, y}; }
    static Fix64Vector2 Vector3ToFix64Vector2(Engine::Vector3 vector) { return {vector.x, vector.y}; }

    constexpr bool operator==(const Fix64Vector2&) const = default;
    constexpr Fix64Vector2 operator+(Fix64Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Fix64Vector2 operator-(Fix64Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Fix64Vector2 operator-() const { return {-X, -Y}; }
    constexpr Fix64Vector2 operator*(FixedPoint factor) const { return {X * factor, Y * factor}; }
    Fix64Vector2 operator/(FixedPoint divisor) const { return {X / divisor, Y / divisor}; }

    static constexpr FixedPoint Dot(Fix64Vector2 a, Fix64Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    /// Positive when `b` lies counter-clockwise of `a`.
    static constexpr FixedPoint Cross(Fix64Vector2 a, Fix64Vector2 b) { return a.X * b.Y - a.Y * b.X; }

    FixedPoint Magnitude() const { return FixedPoint::Sqrt(Dot(*this, *this)); }
    /// The zero vector has no direction: a `Failure`.
    Fix64Vector2 Nomalize() const { return *this / Magnitude(); }
    static FixedPoint Distance(Fix64Vector2 a, Fix64Vector2 b) { return (a - b).Magnitude(); }
    /// Runs on past both ends.
    static constexpr Fix64Vector2 Lerp(Fix64Vector2 a, Fix64Vector2 b, FixedPoint share) { return a + (b - a) * share; }
    /// In radians, from 0 to pi.
    static FixedPoint Angle(Fix64Vector2 a, Fix64Vector2 b);
    /// Counter-clockwise.
    static Fix64Vector2 Rotate(Fix64Vector2 vector, FixedPoint degrees);

    Engine::Vector2 ToVector2() const { return {X.ToFloat(), Y.ToFloat()}; }
    Engine::Vector3 ToVector3() const { return {ToVector2(), 0}; }
    Engine::Vector3 ToVector3Zero() const { return ToVector3(); }
    std::string ToString() const;

    FixedPoint X, Y;
};

inline constexpr Fix64Vector2 Fix64Vector2::Up{0, 1};

}  // namespace MKFrameSync::Math

using MKFrameSync::Math::Fix64Vector2;
