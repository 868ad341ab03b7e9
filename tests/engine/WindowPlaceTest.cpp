#include <gtest/gtest.h>

#include "engine/platform/WindowPlace.h"

namespace {

using Engine::DesktopArea;
using Engine::PlaceWindow;

const DesktopArea Square{{0, 0}, {1024, 768}};
const DesktopArea Laptop{{0, 0}, {1366, 740}};
const DesktopArea Wide{{0, 0}, {2520, 1080}};
/// A second display, to the right of the first.
const DesktopArea Beside{{1366, 0}, {1920, 1080}};

TEST(WindowPlaceTest, AFirstWindowFitsTheMainScreenInItsMiddle) {
    struct Case {
        DesktopArea screen;
        DesktopArea expected;
    };
    const Case cases[] = {
        // Once it sat at x = -171 here, cut off on both sides.
        {Square, {{51, 125}, {921, 518}}},
        {Laptop, {{91, 37}, {1184, 666}}},
        {Wide, {{577, 156}, {1366, 768}}},
        {{{1366, 0}, {640, 360}}, {{1366, 0}, {640, 360}}},
        // Smaller than any window should be: it takes the whole of it.
        {{{0, 0}, {320, 240}}, {{0, 0}, {320, 240}}},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(PlaceWindow({entry.screen, Beside}, std::nullopt), entry.expected) << entry.screen.ToText();
    }
    EXPECT_EQ(PlaceWindow({}, std::nullopt).size, glm::ivec2(1366, 768));
}

TEST(WindowPlaceTest, ARememberedPlaceIsKeptOnTheScreenThatHoldsItsTopEdge) {
    struct Case {
        DesktopArea remembered;
        DesktopArea expected;
    };
    const Case cases[] = {
        {{{10, 20}, {800, 450}}, {{10, 20}, {800, 450}}},
        {{{1500, 100}, {1600, 900}}, {{1500, 100}, {1600, 900}}},
        // Hanging over the edge, or larger than the screen: it is moved in and shrunk.
        {{{900, 500}, {800, 450}}, {{566, 290}, {800, 450}}},
        {{{-300, 0}, {2000, 1000}}, {{0, 0}, {1366, 740}}},
        {{{2000, 10}, {100, 50}}, {{2000, 10}, {640, 360}}},
        // On a display that is gone: as on a first start.
        {{{4000, 100}, {800, 450}}, {{91, 37}, {1184, 666}}},
        {{{100, -500}, {800, 450}}, {{91, 37}, {1184, 666}}},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(PlaceWindow({Laptop, Beside}, entry.remembered), entry.expected) << entry.remembered.ToText();
    }
}

TEST(WindowPlaceTest, APlaceIsRememberedAsTextAndOnlyAWholeOneIsRead) {
    const DesktopArea place{{-12, 40}, {1184, 666}};
    EXPECT_EQ(DesktopArea::FromText(place.ToText()), place);
    for (const char* text : {"", "1 2 3", "1 2 3 4 5", "1 2 x 4", "1 2 0 4", "1 2 3 -4", "1.5 2 3 4"}) {
        EXPECT_EQ(DesktopArea::FromText(text), std::nullopt) << text;
    }
}

}  // namespace
