/*
 * Checks dates, text conversion, curves and seeded draws against fixed values; the tests share no
 * state. Bad input shows in different ways: TryParse returns an empty optional, Parse throws
 * Failure, and the encoders put in a replacement character.
 */
#include <set>

#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

namespace {

TEST(DateTime, CountsTicksFromYearOneAndReadsBackItsText) {
    // 1970 begins 719,162 days after the start of year one, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    const DateTime leapDay = DateTime::Of(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(DateTime::TryParse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::TryParse("2024-02-29T00:00"), leapDay.Date());
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01 24:00", "0-1-1", "2024-01", "today"}) {
        EXPECT_EQ(DateTime::TryParse(bad), std::nullopt) << bad;
    }
}

TEST(Strings, NumbersMustBeWholeTexts) {
    EXPECT_EQ(Parse<float>(" -1.5 "), -1.5f);
    for (const char* bad : {"", "1,5", "1.5x", "nan", "1e99"}) EXPECT_THROW(Parse<float>(bad), Failure) << bad;
    EXPECT_THROW(Parse<int>("3000000000"), Failure);
}

TEST(Strings, EncodingsRoundTripAndReplaceRubbish) {
    const std::string text = "aé球😀";
    EXPECT_EQ(ToUtf16(text), u"aé球😀");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // A cut-off three-byte sequence and an overlong zero each become one U+FFFD. The literal is
    // split because \x90a would read as one hex escape.
    EXPECT_EQ(ToUtf32("\xE7\x90"
                      "a\xC0\x80"),
              U"\uFFFDa\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, 'a'}), "\uFFFDa");
}

TEST(Curve, PassesItsKeysWithoutOvershooting) {
    const Curve jump{{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}}};
    // Times run from -0.5 to 1.49, past both end keys, and values may leave 0 to 1 by only 0.0001.
    for (int step = -50; step < 150; ++step)
        EXPECT_NEAR(jump.Evaluate(0.01f * static_cast<float>(step)), 0.5f, 0.5001f);
    EXPECT_FLOAT_EQ(jump.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ((Curve{{{1, 2}, {3, 6}}}.Evaluate(1.5f)), 3);
}

TEST(SeededRandom, ASeedFixesTheDrawsAndRangesExcludeTheirEnd) {
    for (const int32_t seed : {0, 100, INT32_MIN, INT32_MAX}) {
        SeededRandom first(seed), second(seed);
        std::set<int> up, down;
        for (int draw = 0; draw < 200; ++draw) {
            // A look ahead draws nothing.
            ASSERT_EQ(first.Peek(), second.Peek());
            const int32_t next = first.Peek();
            ASSERT_EQ(first.Next(), next);
            ASSERT_EQ(second.Next(), next);
            // Both calls must use up equally many draws, or the next Peek would differ. The first
            // bound is included even when they descend: 2 to -1 gives 2, 1, 0.
            up.insert(first.Next(-1, 2));
            down.insert(second.Next(2, -1));
        }
        EXPECT_THAT(up, testing::ElementsAre(-1, 0, 1));
        EXPECT_THAT(down, testing::ElementsAre(0, 1, 2));
    }
    EXPECT_NE(SeededRandom(1).Next(), SeededRandom(2).Next());
}

}  // namespace
