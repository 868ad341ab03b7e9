/*
 * Plain geometry on corner lists, with no state: building a box, measuring it, finding its
 * farthest corner, choosing a way on after contact and crossing it with a segment. The corners'
 * order matters, since edges are formed from neighbours and the first match wins.
 */
#include "game/fixed/Outline.h"

namespace MKFrameSync::Math::Outline {
namespace {

constexpr auto Dot = Fix64Vector2::Dot;
constexpr auto Cross = Fix64Vector2::Cross;

}  // namespace

std::array<Fix64Vector2, 4> Box(Fix64Vector2 halfSize) {
    return {halfSize, {halfSize.X, -halfSize.Y}, -halfSize, {-halfSize.X, halfSize.Y}};
}

Fix64Vector2 HalfSize(Corners corners) {
    // Both start at the shape's own position, so corners whose x runs from 1 to 3 give a half
    // width of 1.5, not 1.
    Fix64Vector2 min, max;
    for (const Fix64Vector2 corner : corners) {
        min = {FixedPoint::Min(min.X, corner.X), FixedPoint::Min(min.Y, corner.Y)};
        max = {FixedPoint::Max(max.X, corner.X), FixedPoint::Max(max.Y, corner.Y)};
    }
    return (max - min) / 2;
}

Fix64Vector2 FarthestCorner(Corners corners, Fix64Vector2 direction) {
    // Needs at least one corner, because the result is dereferenced unchecked.
    return *std::max_element(corners.begin(), corners.end(), [direction](Fix64Vector2 a, Fix64Vector2 b) {
        return Dot(a, direction) < Dot(b, direction);
    });
}

std::optional<Fix64Vector2> ContactDirection(Corners other, Fix64Vector2 offset, Fix64Vector2 forward) {
    const Fix64Vector2 first = Fix64Vector2::Rotate(other[0], -180);
    const Fix64Vector2 second = Fix64Vector2::Rotate(other[1], -90);
    const auto liesToward = [offset](Fix64Vector2 a, Fix64Vector2 b) {
        return Dot(a, offset) >= 0 && Dot(b, offset) >= 0;
    };
    // Flips an edge that points against `forward`: (0, -2) becomes (0, 2) when facing (0, 1).
    const auto along = [forward](Fix64Vector2 edge) { return Dot(edge, forward) > 0 ? edge : -edge; };

    // For a box of half size (1, 2), `side` is (0, 4) and `bottom` is (2, 0), which are whole
    // edges pointing up and right.
    const Fix64Vector2 side = other[0] - other[1];
    const Fix64Vector2 bottom = other[1] - other[2];
    // The cases are tried in order and their bounds are inclusive, so a zero offset ends up here.
    // With the edges above and `forward` at (-1, 1), `bottom` points against it and the result is
    // (0, 4).
    if (liesToward(first, -second)) return Dot(bottom, forward) > 0 ? forward : along(side);
    if (liesToward(first, second)) return Dot(side, forward) < 0 ? forward : along(bottom);
    if (liesToward(second, -first)) return Dot(bottom, forward) < 0 ? forward : along(side);
    if (liesToward(-first, -second)) return Dot(side, forward) > 0 ? forward : along(bottom);
    return std::nullopt;
}

std::optional<Fix64Vector2> lineIntersection(Fix64Vector2 p0, Fix64Vector2 p1, Fix64Vector2 p2, Fix64Vector2 p3) {
    const Fix64Vector2 first = p1 - p0;
    const Fix64Vector2 second = p3 - p2;
    const FixedPoint denominator = Cross(first, second);
    if (denominator == 0) return std::nullopt;

    // Whether numerator / denominator lies outside 0 to 1, without dividing.
    const auto missesSegment = [denominator](FixedPoint numerator) {
        // A negative denominator turns both comparisons round: -2 over -8 is a quarter and must
        // pass just as 2 over 8 does.
        const bool positive = denominator > 0;
        return (numerator < 0) == positive || (numerator > denominator) == positive;
    };
    const FixedPoint alongFirst = Cross(second, p0 - p2);
    const FixedPoint alongSecond = Cross(first, p0 - p2);
    if (missesSegment(alongSecond) || missesSegment(alongFirst)) return std::nullopt;
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1) the share is 2 / 8, which gives the point (1, 0). The
    // division waits until here, when the denominator is known not to be zero.
    return p0 + first * (alongFirst / denominator);
}

std::optional<Crossing> FirstCrossing(Corners corners, Fix64Vector2 position, Fix64Vector2 start, Fix64Vector2 end) {
    for (size_t index = 0; index < corners.size(); ++index) {
        const Fix64Vector2 edgeStart = corners[index] + position;
        // The remainder closes the outline, so the last edge leads back to corner 0.
        const Fix64Vector2 edgeEnd = corners[(index + 1) % corners.size()] + position;
        if (const auto point = lineIntersection(start, end, edgeStart, edgeEnd)) {
            // This need not be the crossing nearest to `start`. A segment from (-2, 0) to (2, 0)
            // through a box of half size (1, 1) reports x = 1, because the right edge comes first.
            return Crossing{edgeStart, edgeEnd, *point};
        }
    }
    return std::nullopt;
}

}  // namespace MKFrameSync::Math::Outline
