#include "lockstep/ball/PathCompute.h"

namespace PathCompute {
namespace {

const FixedPoint judgev{0.001f};
constexpr FixedPoint Half = FixedPoint::Ratio(1, 2);
/// Halving a fixed-point interval further than this leaves it as it was.
constexpr int BisectingPasses = 32;

bool IsNear(FixedPoint bx, FixedPoint x) {
    return bx > x ? bx - x <= judgev : x - bx <= judgev;
}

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

/// Where the search below goes round for ever: the parameter that halving the interval finds.
FixedPoint Bisect(const CubicBezier& curve, FixedPoint x) {
    FixedPoint t = Half, below = 0, above = 1;
    for (int pass = 0; pass < BisectingPasses; ++pass) {
        const FixedPoint bx = OneBezier(curve.x1, curve.x2, t);
        if (IsNear(bx, x)) break;
        (bx > x ? above : below) = t;
        t = (below + above) / 2;
    }
    return t;
}

/// The parameter at which the curve's x is `x`, which both devices must find alike: t is halved while the curve is
/// ahead and grows by half while it is behind. In fixed point that walk can come back to a t that it has had, and then
/// it would never end; the lap that it runs is caught by doubling the stretch after which a t is noted.
FixedPoint Search(const CubicBezier& curve, FixedPoint x) {
    FixedPoint t = Half, noted = t;
    for (uint64_t sinceNoted = 1, stretch = 1;; ++sinceNoted) {
        const FixedPoint bx = OneBezier(curve.x1, curve.x2, t);
        if (IsNear(bx, x)) return t;
        t = bx > x ? t / 2 : t + t / 2;
        if (t == noted) return Bisect(curve, x);
        if (sinceNoted == stretch) {
            noted = t;
            stretch *= 2;
            sinceNoted = 0;
        }
    }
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
