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
