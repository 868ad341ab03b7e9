#include <optional>

#include <gtest/gtest.h>

#include "lockstep/ball/PathCompute.h"

namespace {

using namespace PathCompute;
using Point = Fix64Vector2;

TEST(PathTest, PassesThroughItsPoints) {
    const auto lob = CreatParabola(Point(-5, 1), Point(0, 3), Point(5, 0));
    const auto twin = CreatParabola(Engine::Vector2(-5, 1), {0, 3}, {5, 0});
    for (const auto& [x, y] : {std::pair(-5, 1), {0, 3}, {5, 0}}) {
        EXPECT_NEAR(lob(x).ToFloat(), y, 1e-6);
        EXPECT_NEAR(twin(static_cast<float>(x)), y, 1e-5);
    }
    EXPECT_NEAR(CreatLine(Point(-1, 5), Point(6, 0))(6).ToFloat(), 0, 1e-6);
}

TEST(PathTest, PointsAboveOneAnotherStillLeadToTheGround) {
    EXPECT_EQ(CreatParabola(Point(0, 2), Point(0, 4), Point(4, 0))(4), 0);
    EXPECT_EQ(CreatParabola(Point(4, 2), Point(0, 4), Point(4, 0))(4), 0);
}

/// The search as it is written down: halve t while the curve is ahead of x, add half of it while the curve is behind,
/// and stop within a thousandth. None where it has not stopped after `passes`.
std::optional<FixedPoint> WrittenSearch(const CubicBezier& curve, FixedPoint x, int passes) {
    const FixedPoint judgev{0.001f};
    const FixedPoint target = FixedPoint::Min(1, FixedPoint::Max(0, x));
    FixedPoint t = FixedPoint::Ratio(1, 2);
    for (int pass = 0; pass < passes; ++pass) {
        const FixedPoint bx = OneBezier(curve.x1, curve.x2, t);
        if (bx > target) {
            if (bx - target <= judgev) return OneBezier(curve.y1, curve.y2, t);
            t = t / 2;
        } else {
            if (target - bx <= judgev) return OneBezier(curve.y1, curve.y2, t);
            t = t + t / 2;
        }
    }
    return std::nullopt;
}

// The game's own curve, on which the walk always ends, and one on which it often goes round for ever.
TEST(PathTest, TheEasingFollowsTheWrittenSearchWhereverThatEnds) {
    for (const auto& [first, second, endlessAtMost] : {std::tuple(0.25f, 0.75f, 0), {0.0f, 1.0f, 2000}}) {
        const CubicBezier curve{FixedPoint(first), FixedPoint(first), FixedPoint(second), FixedPoint(second)};
        int endless = 0;
        for (int step = -10; step <= 10010; ++step) {
            const FixedPoint x = FixedPoint::Ratio(step, 10000);
            if (const std::optional<FixedPoint> written = WrittenSearch(curve, x, 5000)) {
                ASSERT_EQ(curve(x), *written) << first << " at " << x.ToFloat();
            } else {
                ++endless;
                ASSERT_NEAR(curve(x).ToFloat(), Engine::Clamp01(x.ToFloat()), 0.00101)
                    << first << " at " << x.ToFloat();
            }
        }
        EXPECT_LE(endless, endlessAtMost) << first;
        if (endlessAtMost > 0) {
            EXPECT_GT(endless, 0) << first;
        }
    }
}

TEST(PathTest, TheEasingIsFoundEverywhereOnAnyCurve) {
    for (const auto& [first, second] : {std::pair(25, 75), {0, 100}, {42, 58}, {100, 0}, {0, 0}, {100, 100}}) {
        const FixedPoint a = FixedPoint::Ratio(first, 100), b = FixedPoint::Ratio(second, 100);
        const CubicBezier identity{a, a, b, b};
        for (int thousandths = -10; thousandths <= 1010; ++thousandths) {
            const FixedPoint x = FixedPoint::Ratio(thousandths, 1000);
            ASSERT_NEAR(identity(x).ToFloat(), Engine::Clamp01(x.ToFloat()), 0.00101) << first << " " << second;
        }
    }
}

}  // namespace
