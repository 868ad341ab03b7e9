#include <functional>

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace {

/// One alpha for each row, from the top.
Bitmap WithRows(const std::vector<uint8_t>& alphas, int width = 4, std::array<uint8_t, 3> colour = {0, 0, 255}) {
    Bitmap bitmap{width, static_cast<int>(alphas.size())};
    bitmap.pixels.resize(static_cast<size_t>(width) * alphas.size() * 4);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::copy(colour.begin(), colour.end(), bitmap.At(x, y));
            bitmap.At(x, y)[3] = alphas[y];
        }
    }
    return bitmap;
}

TEST(OpaqueRowsTest, TheLongestOpaqueBandLessTheRowsThatFilteringBlends) {
    struct Case {
        std::vector<uint8_t> alphas;
        Vector2 expected;
    };
    const Case cases[]{
        // Ten rows: shares of the height from the bottom.
        {{0, 0, 255, 255, 255, 255, 255, 255, 0, 0}, {0.3F, 0.7F}},
        // The texture's edge is not blended with anything.
        {{0, 0, 0, 0, 0, 255, 255, 255, 255, 255}, {0, 0.4F}},
        {{255, 255, 255, 255, 128, 0, 255, 255, 255, 0}, {0.7F, 1}},
        {{0, 0, 255, 255, 0, 0, 0, 0, 0, 0}, {0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}},
    };
    for (const Case& each : cases) {
        const Vector2 rows = WithRows(each.alphas).OpaqueRows();
        EXPECT_NEAR(rows.x, each.expected.x, 1e-6F) << ::testing::PrintToString(each.alphas);
        EXPECT_NEAR(rows.y, each.expected.y, 1e-6F) << ::testing::PrintToString(each.alphas);
    }
    // One pixel that lets light through spoils its row.
    Bitmap spoilt = WithRows({255, 255, 255, 255});
    spoilt.At(2, 1)[3] = 254;
    EXPECT_NEAR(spoilt.OpaqueRows().x, 0, 1e-6F);
    EXPECT_NEAR(spoilt.OpaqueRows().y, 0.25F, 1e-6F);
}

void AddRect(DrawList& list, PictureId picture, Vector2 from, Vector2 size, float alpha = 1) {
    list.polygons.push_back({.picture = picture,
                             .color = White.WithAlpha(alpha),
                             .firstVertex = static_cast<int>(list.vertices.size()),
                             .vertexCount = 4});
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        list.vertices.push_back({from + corner * size, corner});
    }
}

using OpaqueBandsTest = EngineTest;

// A picture too large for a page, with clear rows above, a half-clear one and an opaque band, over an opaque backdrop
// and a small picture that the band hides. Drawn a little translucent, nothing is cut or left unblended.
TEST_F(OpaqueBandsTest, WhatAnOpaqueBandHidesLooksTheSameLeftOut) {
    std::vector<uint8_t> alphas(640, 255);
    std::fill_n(alphas.begin(), 200, 0);
    std::fill_n(alphas.begin() + 200, 40, 128);
    alphas.back() = 60;
    const PictureId band = Pictures::Add([&] { return WithRows(alphas, 640, {0, 0, 255}); });
    const PictureId backdrop = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 255), 640, {255, 0, 0}); });
    const PictureId small = Pictures::Add([] { return WithRows(std::vector<uint8_t>(16, 255), 16, {0, 255, 0}); });

    Window window({.isOffscreen = true});
    const Vector2 screen(window.Capture({}).width, window.Capture({}).height);
    const auto frame = [&](float alpha) {
        DrawList list;
        AddRect(list, backdrop, {-3.25F, -10}, screen + Vector2(7, 20));
        AddRect(list, small, {100, 60}, {40, 40});
        AddRect(list, small, {200, screen.y * 0.45F}, {40, 40});
        AddRect(list, band, {-0.5F, -20.25F}, {screen.x + 1, screen.y * 0.9F}, alpha);
        return list;
    };
    window.Capture(frame(1));
    const Bitmap cut = window.Capture(frame(1));
    const Bitmap whole = window.Capture(frame(0.9999F));
    EXPECT_TRUE(cut.pixels == whole.pixels);

    const auto blueAt = [&](int y) { return cut.At(120, cut.height - 1 - y)[2]; };
    EXPECT_EQ(blueAt(screen.y * 0.3F), 255);
    EXPECT_EQ(blueAt(screen.y - 5), 0);
    // The small one under the band is hidden either way.
    EXPECT_EQ(cut.At(120, cut.height - 1 - 80)[1], 0);
}

// Each frame is drawn once before it is counted, since only what is loaded already can cover.
TEST_F(OpaqueBandsTest, WhatCannotShowIsNotDrawn) {
    const PictureId backdrop = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 255), 640, {255, 0, 0}); });
    const PictureId hidden = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 255), 640, {0, 255, 0}); });
    const PictureId clear = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 0), 640, {0, 255, 0}); });

    Window window({.isOffscreen = true});
    const Vector2 screen(window.Capture({}).width, window.Capture({}).height);
    const auto whole = [&](DrawList& list, PictureId picture) { AddRect(list, picture, {0, 0}, screen); };
    // Two halves cover the screen together, as doors do. Their corners are placed one by one, and differ in their
    // last bits.
    const auto askew = [&](DrawList& list, PictureId picture) {
        AddRect(list, picture, {0, 0}, {screen.x / 2, screen.y});
        list.vertices[list.vertices.size() - 3].position += Vector2(2e-4F, -1e-4F);
        AddRect(list, picture, {screen.x / 2, 0}, {screen.x / 2, screen.y});
        list.vertices[list.vertices.size() - 4].position.y -= 1e-4F;
    };
    // An outline shows one pixel of its picture in all its corners.
    const auto outline = [&](DrawList& list, PictureId picture) {
        AddRect(list, picture, {0, 0}, screen);
        for (size_t corner = list.vertices.size() - 4; corner < list.vertices.size(); ++corner) {
            list.vertices[corner].share = {0.5F, 0.5F};
        }
    };
    struct Case {
        const char* what;
        std::function<void(DrawList&)> draw;
        int drawCalls;
    };
    const Case cases[]{
        {"a backdrop", [&](DrawList& list) { whole(list, backdrop); }, 1},
        {"a clear picture over it",
         [&](DrawList& list) {
             whole(list, backdrop);
             whole(list, clear);
         },
         1},
        {"a picture under two halves that are a little askew",
         [&](DrawList& list) {
             whole(list, hidden);
             askew(list, backdrop);
         },
         1},
        // Neither is blended, so they share a draw call.
        {"a plain outline under a plain rectangle",
         [&](DrawList& list) {
             outline(list, Pictures::Plain);
             AddRect(list, Pictures::Plain, {10, 10}, screen - Vector2(20));
         },
         1},
    };
    DrawList alone;
    whole(alone, backdrop);
    window.Capture(alone);
    const Bitmap backdropAlone = window.Capture(alone);
    for (const Case& each : cases) {
        DrawList list;
        each.draw(list);
        window.Show(list);
        EXPECT_EQ(window.Show(list), each.drawCalls) << each.what;
    }
    for (const size_t index : {1, 2}) {
        DrawList list;
        cases[index].draw(list);
        EXPECT_TRUE(window.Capture(list).pixels == backdropAlone.pixels) << cases[index].what;
    }
}

// Two layers that each let through a 25th let through a 650th together, which changes no colour by half a level.
TEST_F(OpaqueBandsTest, WhatLayersHideTogetherIsNotDrawn) {
    const PictureId hidden = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 255), 640, {255, 0, 0}); });
    const PictureId layer = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 245), 640, {0, 0, 200}); });
    Window window({.isOffscreen = true});
    const Vector2 screen(window.Capture({}).width, window.Capture({}).height);
    struct Case {
        const char* what;
        int layers;
        float alpha;
        int drawCalls;
    };
    const Case cases[]{
        {"one layer", 1, 1, 2},
        {"two layers", 2, 1, 1},
        {"two layers fading in", 2, 0.5F, 2},
    };
    for (const Case& each : cases) {
        DrawList list;
        AddRect(list, hidden, {0, 0}, screen);
        for (int count = 0; count < each.layers; ++count) AddRect(list, layer, {0, 0}, screen, each.alpha);
        window.Show(list);
        EXPECT_EQ(window.Show(list), each.drawCalls) << each.what;
    }
    DrawList one;
    AddRect(one, hidden, {0, 0}, screen);
    AddRect(one, layer, {0, 0}, screen);
    window.Capture(one);
    EXPECT_GE(window.Capture(one).At(10, 10)[0], 8) << "what one layer lets through shows";
}

}  // namespace
