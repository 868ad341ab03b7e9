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

TEST(OpaqueRowsTest, WhatShowsOfAPictureWithTheRimThatFilteringBlends) {
    // A picture of 10 by 10 with one pixel that shows, and one that lets almost everything through.
    struct Case {
        glm::ivec2 pixel;
        uint8_t alpha;
        Rect expected;
    };
    const Case cases[]{
        {{4, 2}, 255, {{0.3F, 0.6F}, {0.6F, 0.9F}}},
        {{0, 9}, 1, {{0, 0}, {0.2F, 0.2F}}},
        {{9, 0}, 128, {{0.8F, 0.8F}, {1, 1}}},
    };
    for (const Case& each : cases) {
        Bitmap bitmap = WithRows(std::vector<uint8_t>(10, 0), 10);
        bitmap.At(each.pixel.x, each.pixel.y)[3] = each.alpha;
        const Rect shown = bitmap.ShownArea();
        for (const auto& [got, expected] : {std::pair(shown.min, each.expected.min), {shown.max, each.expected.max}}) {
            EXPECT_NEAR(got.x, expected.x, 1e-6F) << each.pixel.x << "," << each.pixel.y;
            EXPECT_NEAR(got.y, expected.y, 1e-6F) << each.pixel.x << "," << each.pixel.y;
        }
    }
    EXPECT_TRUE(WithRows(std::vector<uint8_t>(10, 0)).ShownArea().IsEmpty());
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

// Drawn as five corners, a quad is not cut; its added corner lies on its edge.
TEST_F(OpaqueBandsTest, APictureLooksTheSameWithoutItsClearRim) {
    // A ring of colours within a wide clear rim, on a page and in a texture of its own.
    const auto ring = [](int side) {
        Bitmap bitmap = WithRows(std::vector<uint8_t>(side, 0), side);
        for (int y = side / 3; y < side * 2 / 3; ++y) {
            for (int x = side / 4; x < side * 3 / 4; ++x) {
                uint8_t* pixel = bitmap.At(x, y);
                pixel[0] = static_cast<uint8_t>(x * 7);
                pixel[1] = static_cast<uint8_t>(y * 5);
                pixel[3] = static_cast<uint8_t>(128 + (x + y) % 128);
            }
        }
        return bitmap;
    };
    const PictureId small = Pictures::Add([&] { return ring(64); });
    const PictureId large = Pictures::Add([&] { return ring(600); });
    const PictureId backdrop = Pictures::Add([] { return WithRows(std::vector<uint8_t>(600, 255), 640, {0, 90, 40}); });

    Window window({.isOffscreen = true});
    const Vector2 screen(window.Capture({}).width, window.Capture({}).height);
    const auto frame = [&](bool isCut, PictureId picture, Vector2 from, Vector2 size, bool isMirrored) {
        DrawList list;
        AddRect(list, backdrop, {0, 0}, screen);
        AddRect(list, picture, from, size);
        if (isMirrored) {
            for (size_t corner = list.vertices.size() - 4; corner < list.vertices.size(); ++corner) {
                list.vertices[corner].share.x = 1 - list.vertices[corner].share.x;
            }
        }
        if (!isCut) {
            const Vertex first = list.vertices[list.vertices.size() - 4],
                         second = list.vertices[list.vertices.size() - 3];
            list.vertices.insert(list.vertices.end() - 3,
                                 {(first.position + second.position) * 0.5F, (first.share + second.share) * 0.5F});
            list.polygons.back().vertexCount = 5;
        }
        return list;
    };
    struct Case {
        PictureId picture;
        Vector2 from, size;
        bool isMirrored;
    };
    const Case cases[]{
        {small, {10.25F, 20.5F}, {300.5F, 170.25F}, false},
        {small, {400, 100}, {37, 91}, true},
        {large, {-40.5F, -3}, {screen.x * 0.7F, screen.y + 10}, false},
        {large, {200, 50}, {333.3F, 222.2F}, true},
    };
    for (const Case& each : cases) {
        window.Capture(frame(true, each.picture, each.from, each.size, each.isMirrored));
        const Bitmap cut = window.Capture(frame(true, each.picture, each.from, each.size, each.isMirrored));
        const Bitmap whole = window.Capture(frame(false, each.picture, each.from, each.size, each.isMirrored));
        ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
        int most = 0;
        for (size_t index = 0; index < cut.pixels.size(); ++index)
            most = std::max(most, std::abs(cut.pixels[index] - whole.pixels[index]));
        EXPECT_LE(most, 1) << each.from.x << "," << each.from.y;
    }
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

}  // namespace
