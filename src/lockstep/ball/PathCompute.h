#pragma once

#include "engine/fixed/Fix64Vector2.h"

/// The curves of the networked ball's flight. Both devices evaluate them, so the order of each sum is part of the rule.
namespace PathCompute {

/// Height over x: a parabola, or with `A` at 0 a line.
template <class Number>
struct Path {
    Number A{}, B{}, C{};

    Number operator()(Number x) const { return x * x * A + B * x + C; }

    void Fields(auto& field) {
        field("A", A);
        field("B", B);
        field("C", C);
    }
};

/// Where two of the points share their x, it is the line from the first to the last.
Path<FixedPoint> CreatParabola(Fix64Vector2 p1, Fix64Vector2 p2, Fix64Vector2 p3);
Path<float> CreatParabola(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
/// Where the points share their x, it is level with the second.
Path<FixedPoint> CreatLine(Fix64Vector2 p1, Fix64Vector2 p2);
Path<float> CreatLine(Engine::Vector2 p1, Engine::Vector2 p2);

/// The cubic Bezier with the control values 0, `c1`, `c2` and 1.
FixedPoint OneBezier(FixedPoint c1, FixedPoint c2, FixedPoint t);

/// An easing from (0, 0) to (1, 1) with two control points, exact to a thousandth in x.
struct CubicBezier {
    FixedPoint x1, y1, x2, y2;

    FixedPoint operator()(FixedPoint x) const;
};

}  // namespace PathCompute
