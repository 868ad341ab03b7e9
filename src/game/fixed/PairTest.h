#pragma once

#include <vector>

#include "engine/fixed/Fix64Vector2.h"

namespace MKFrameSync::Math {

/// Whether two convex shapes overlap: first by their bounds, then by the Gilbert-Johnson-Keerthi test. A `Shape` has
/// `GetPos`, `GetHalfSize` and `Support`.
class PairTest {
public:
    /// Up to three points of the two shapes' Minkowski difference.
    class Simplex {
    public:
        void Add(Fix64Vector2 point) { list.push_back(point); }
        void Remove(Fix64Vector2 point);
        size_t Count() const { return list.size(); }
        Fix64Vector2 GetLast() const { return list.at(Count() - 1); }
        Fix64Vector2 GetB() const { return list.at(Count() - 2); }
        Fix64Vector2 GetC() const { return list.at(Count() - 3); }

    private:
        std::vector<Fix64Vector2> list;
    };

    /// Bounds that only touch fail.
    template <class Shape>
    static bool CheckBoundings(const Shape& a, const Shape& b) {
        const Fix64Vector2 offset = a.GetPos() - b.GetPos();
        const Fix64Vector2 reach = a.GetHalfSize() + b.GetHalfSize();
        return FixedPoint::Abs(offset.X) < reach.X && FixedPoint::Abs(offset.Y) < reach.Y;
    }

    /// Finds no contact once its search has no direction, as for shapes at the very same position.
    template <class Shape>
    static bool GJK(const Shape& a, const Shape& b) {
        Simplex simplex;
        simplex.Add(Support(a, b, a.GetPos() - b.GetPos()));
        Fix64Vector2 direction = b.GetPos() - a.GetPos();
        for (int round = 0; round < MaxRounds; ++round) {
            simplex.Add(Support(a, b, direction));
            if (Fix64Vector2::Dot(simplex.GetLast(), direction) <= 0) return false;
            if (ContainsOrigin(simplex, direction)) return true;
        }
        return false;
    }

    /// The point of the Minkowski difference that lies farthest in the direction.
    template <class Shape>
    static Fix64Vector2 Support(const Shape& a, const Shape& b, Fix64Vector2 direction) {
        return a.Support(direction) - b.Support(-direction);
    }

    /// When it does not, keeps the simplex's edge that faces the origin and turns `direction` toward the origin.
    static bool ContainsOrigin(Simplex& simplex, Fix64Vector2& direction);
    /// The triple product (a x b) x c.
    static Fix64Vector2 CalcNomal(Fix64Vector2 a, Fix64Vector2 b, Fix64Vector2 c);

private:
    /// Boxes need a handful. Only shapes that barely touch, where rounding makes the simplex repeat, get this far.
    static constexpr int MaxRounds = 32;
};

}  // namespace MKFrameSync::Math
