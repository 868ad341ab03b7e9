#include "lockstep/ball/PathCompute.h"

namespace PathCompute {
namespace {

const FixedPoint judgev{0.001f};
constexpr FixedPoint Half = FixedPoint::Ratio(1, 2);
/// Stepping by halves and halves again can circle a point for ever, so bisection takes over after this many passes.
constexpr int SteppingPasses = 16;
/// By then the interval is the smallest that fixed point has.
constexpr int BisectingPasses = 32;

template <class Number>
Path<Number> Line(Number x1, Number y1, Number x2, Number y2) {
    if (x1 == x2) return {.C = y2};
    const Number slope = (y2 - y1) / (x2 - x1);
    return {.B = slope, .C = y1 - slope * x1};
}

template <class Number>
Path<Number> Parabola(Number x1, Number y1, Number x2, Number y2, Number x3, Number y3) {
    const Number divisor = (x1 - x2) * (x1 - x3) * (x2 - x3);
    if (divisor == 0) return Line(x1, y1, x3, y3);
    return {.A = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / divisor,
            .B = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / divisor,
            .C = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / divisor};
}

/// The parameter at which the curve's x is `x`.
FixedPoint Search(const CubicBezier& curve, FixedPoint x) {
    FixedPoint t = Half, below = 0, above = 1;
    for (int pass = 0; pass < SteppingPasses + BisectingPasses; ++pass) {
        const FixedPoint excess = OneBezier(curve.x1, curve.x2, t) - x;
        if (FixedPoint::Abs(excess) <= judgev) break;
        if (excess > 0) {
            above = FixedPoint::Min(above, t);
        } else {
            below = FixedPoint::Max(below, t);
        }
        const FixedPoint stepped = excess > 0 ? t * Half : FixedPoint::Min(t + t * Half, 1);
        t = pass < SteppingPasses ? stepped : (below + above) * Half;
    }
    return t;
}

}  // namespace

Path<FixedPoint> CreatParabola(Fix64Vector2 p1, Fix64Vector2 p2, Fix64Vector2 p3) {
    return Parabola(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y);
}

Path<float> CreatParabola(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3) {
    return Parabola(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

Path<FixedPoint> CreatLine(Fix64Vector2 p1, Fix64Vector2 p2) {
    return Line(p1.X, p1.Y, p2.X, p2.Y);
}

Path<float> CreatLine(Engine::Vector2 p1, Engine::Vector2 p2) {
    return Line(p1.x, p1.y, p2.x, p2.y);
}

FixedPoint OneBezier(FixedPoint c1, FixedPoint c2, FixedPoint t) {
    const FixedPoint s = 1 - t;
    const FixedPoint q0 = c1 * t, q1 = c1 * s + c2 * t, q2 = c2 * s + t;
    return (q0 * s + q1 * t) * s + (q1 * s + q2 * t) * t;
}

FixedPoint CubicBezier::operator()(FixedPoint x) const {
    return OneBezier(y1, y2, Search(*this, Engine::Clamp(x, 0, 1)));
}

}  // namespace PathCompute
