/*
 * Holds fixed-point arithmetic to exact raw values or long double results, and JSON records to the
 * text they are read from and written as. Exactly supplies the long double side of the function
 * tests, and Team names its fields once for both directions.
 */
#include "engine/assets/Json.h"
#include "engine/fixed/FixedPoint.h"
#include "support/EngineTest.h"

namespace {

constexpr long double Step = 0x1p-32L;

long double Exactly(FixedPoint number) {
    // Scaling by a power of two adds no rounding of its own.
    return number.Raw() * Step;
}

TEST(FixedPoint, SaturatesAndRefusesWhatHasNoAnswer) {
    const FixedPoint most = FixedPoint::MaxValue, least = FixedPoint::MinValue;
    EXPECT_EQ(most + 1, most);
    EXPECT_EQ(least - 1, least);
    // The least value has no positive counterpart, so negating it saturates, as does dividing it
    // by -1 below.
    EXPECT_EQ(FixedPoint(0) - least, most);
    EXPECT_EQ(FixedPoint(100000) * -100000, least);
    EXPECT_EQ(least / -1, most);
    EXPECT_THROW(FixedPoint(1) / 0, Failure);
    EXPECT_THROW(FixedPoint::Sqrt(-1), Failure);
    EXPECT_THROW(FixedPoint::Acos(1 + FixedPoint::FromRaw(1)), Failure);
}

TEST(FixedPoint, ConvertsAsThePeerDoes) {
    EXPECT_EQ(FixedPoint(0.1f).Raw(), 429496736);
    // This is about -1.29 steps, cut towards zero, whereas ToInt below takes -1.5 down to -2.
    EXPECT_EQ(FixedPoint(-3e-10f).Raw(), -1);
    EXPECT_EQ(FixedPoint(1e30f), FixedPoint::MaxValue);
    EXPECT_EQ(FixedPoint(-1.5f).ToInt(), -2);
    EXPECT_EQ(FixedPoint(2.75f).ToFloat(), 2.75f);
    EXPECT_EQ(FixedPoint::DegreesToRadians.Raw(), std::ceil(std::numbers::pi_v<long double> / 180 / Step));
}

TEST(FixedPoint, FunctionsAreRightToTheLastBits) {
    const auto isClose = [](FixedPoint actual, long double expected) {
        return std::abs(Exactly(actual) - expected) < 2 * Step;
    };
    for (int index = -1000; index <= 1000; ++index) {
        // Angles reach about 27 radians, over four turns either way, and shares include both ends
        // of what Acos accepts, -1 and 1.
        const FixedPoint angle = FixedPoint::Ratio(index, 37), share = FixedPoint::Ratio(index, 1000);
        ASSERT_TRUE(isClose(FixedPoint::Sin(angle), std::sin(Exactly(angle)))) << index;
        ASSERT_TRUE(isClose(FixedPoint::Cos(angle), std::cos(Exactly(angle)))) << index;
        ASSERT_TRUE(isClose(FixedPoint::Acos(share), std::acos(Exactly(share)))) << index;
        ASSERT_TRUE(isClose(FixedPoint::Sqrt(angle * angle * 999), std::sqrt(Exactly(angle * angle * 999)))) << index;
    }
}

struct Team {
    std::string name;
    int wins = 7;
    std::vector<float> times;

    void Fields(auto& field) {
        field("name", name);
        field("wins", wins);
        field("times", times);
    }
};

TEST(Json, RecordsGoByTheirFields) {
    Team team;
    // The unknown key is skipped, and null leaves wins at its default of 7.
    FromJson(Json::Parse(R"({"times": [1, 2.5], "extra": {}, "name": "球\"", "wins": null})"), team);
    EXPECT_EQ(ToJson(team).ToText(), R"({"name":"球\"","wins":7,"times":[1.0,2.5]})");
    // The second number is 2^32, which would wrap to 0 in a 32-bit int if it were not refused.
    for (const std::string& bad : {std::string(R"({"wins": "many"})"), std::string(R"({"wins": 4294967296})"),
                                   std::string("{"), std::string(99999, '[')}) {
        EXPECT_THROW(FromJson(Json::Parse(bad), team), Failure);
    }
}

}  // namespace
