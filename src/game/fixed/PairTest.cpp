/*
 * Does the simplex work of the overlap test: each round it either finds the origin enclosed or
 * drops a point and aims the next search. The newest point is always the last in the list, and the
 * edges are judged from there.
 */
#include "game/fixed/PairTest.h"

namespace MKFrameSync::Math {

void PairTest::Simplex::Remove(Fix64Vector2 point) {
    const auto found = std::find(list.begin(), list.end(), point);
    if (found != list.end()) list.erase(found);
}

bool PairTest::ContainsOrigin(Simplex& simplex, Fix64Vector2& direction) {
    const Fix64Vector2 toOrigin = -simplex.GetLast();
    const Fix64Vector2 toB = simplex.GetB() - simplex.GetLast();
    if (simplex.Count() == 2) {
        // Two points cannot enclose anything, so the search goes at right angles to their edge, on
        // the origin's side.
        direction = CalcNomal(toB, toOrigin, toB);
        return false;
    }

    const Fix64Vector2 toC = simplex.GetC() - simplex.GetLast();
    if (const Fix64Vector2 awayFromC = CalcNomal(toC, toB, toB); Fix64Vector2::Dot(awayFromC, toOrigin) > 0) {
        simplex.Remove(simplex.GetC());
        direction = awayFromC;
        return false;
    }
    if (const Fix64Vector2 awayFromB = CalcNomal(toB, toC, toC); Fix64Vector2::Dot(awayFromB, toOrigin) > 0) {
        simplex.Remove(simplex.GetB());
        direction = awayFromB;
        return false;
    }
    // The edge between the two older points needs no test, since the newest point was found by
    // searching from it toward the origin.
    return true;
}

Fix64Vector2 PairTest::CalcNomal(Fix64Vector2 a, Fix64Vector2 b, Fix64Vector2 c) {
    // For a = (1, 0), b = (0, 1) and c = a the turn is 1 and the result (0, 1): at right angles to
    // c, on the side of b. Parallel a and b give zero.
    const FixedPoint turn = Fix64Vector2::Cross(a, b);
    return {-turn * c.Y, turn * c.X};
}

}  // namespace MKFrameSync::Math
