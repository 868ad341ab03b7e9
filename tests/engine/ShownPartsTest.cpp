#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

/// Corners in pixels of the picture, from its top left.
using Corners = std::vector<Vector2>;

Corners InPixels(const std::vector<Vector2>& shares, const Bitmap& bitmap) {
    Corners pixels;
    for (const Vector2& share : shares) pixels.emplace_back(share.x * bitmap.width, (1 - share.y) * bitmap.height);
    return pixels;
}

/// On the polygon's edge counts as within.
bool IsWithin(const Corners& polygon, Vector2 point) {
    bool hasLeft = false, hasRight = false;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vector2& from = polygon[index];
        const Vector2 along = polygon[(index + 1) % polygon.size()] - from;
        const float side = along.x * (point.y - from.y) - along.y * (point.x - from.x);
        hasLeft |= side > 1e-4F;
        hasRight |= side < -1e-4F;
    }
    return !(hasLeft && hasRight);
}

/// Filtering mixes into each point the pixels whose centres lie less than a pixel away.
std::vector<Vector2> ReachOf(int x, int y) {
    std::vector<Vector2> reach;
    for (const float across : {-1.F, 0.F, 1.F}) {
        for (const float down : {-1.F, 0.F, 1.F}) reach.emplace_back(x + 0.5F + across, y + 0.5F + down);
    }
    return reach;
}

using ShownPartsTest = EngineTest;

// A part that left out a pixel that shows would cut the picture, and two that overlap would draw it twice.
TEST_F(ShownPartsTest, APictureShowsNothingOutsideItsPartsAndLetsNothingThroughItsSolidPart) {
    int checked = 0;
    for (const std::string& path : Content::List("Assets", Sprite::Extension, true)) {
        if (!Content::Locate(std::filesystem::path(path).replace_extension(".svg").string())) continue;
        const Asset<Sprite> sprite = Content::Load<Sprite>(path);
        if (sprite->shown.empty() && sprite->solid.empty()) continue;
        ++checked;
        const Bitmap bitmap = Pictures::Pixels(sprite->picture);
        std::vector<Corners> parts;
        for (const std::vector<Vector2>& part : sprite->shown) parts.push_back(InPixels(part, bitmap));
        const Corners solid = InPixels(sprite->solid, bitmap);
        const Rect whole{{0, 0}, {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
        int cut = 0, twice = 0, seeThrough = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const uint8_t alpha = bitmap.At(x, y)[3];
                for (const Vector2& point : ReachOf(x, y)) {
                    const bool isOnThePicture = whole.Contains(point);
                    const auto isIn = [&](const Corners& part) { return IsWithin(part, point); };
                    if (alpha > 0 && !parts.empty() && isOnThePicture && std::ranges::none_of(parts, isIn)) ++cut;
                    if (alpha < 255 && !solid.empty() && IsWithin(solid, point)) ++seeThrough;
                }
                const Vector2 centre(x + 0.5F, y + 0.5F);
                const auto holds = [&](const Corners& part) {
                    // Strictly inside: parts that only share an edge are drawn once along it.
                    for (size_t index = 0; index < part.size(); ++index) {
                        const Vector2& from = part[index];
                        const Vector2 along = part[(index + 1) % part.size()] - from;
                        const float side = along.x * (centre.y - from.y) - along.y * (centre.x - from.x);
                        if (std::abs(side) < 1e-2F * glm::length(along)) return false;
                    }
                    return IsWithin(part, centre);
                };
                if (std::ranges::count_if(parts, holds) > 1) ++twice;
            }
        }
        EXPECT_EQ(cut, 0) << path << ": pixels that show lie outside the parts";
        EXPECT_EQ(twice, 0) << path << ": parts overlap";
        EXPECT_EQ(seeThrough, 0) << path << ": the solid part lets light through";
    }
    EXPECT_GT(checked, 0);
}

float DrawnArea(const DrawList& list) {
    float area = 0;
    for (const DrawList::Polygon& polygon : list.polygons) {
        float twice = 0;
        for (int index = 0; index < polygon.vertexCount; ++index) {
            const Vector2 one = list.vertices[polygon.firstVertex + index].position;
            const Vector2 other = list.vertices[polygon.firstVertex + (index + 1) % polygon.vertexCount].position;
            twice += one.x * other.y - other.x * one.y;
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

// An opaque body hides the middle of its outline, so that only the rim is drawn, and the rim is whole all round; a
// faded or partly filled one lets the middle through.
TEST_F(ShownPartsTest, AnOutlineIsDrawnOnlyWhereTheOpaqueBodyLeavesItShowing) {
    struct Case {
        std::string_view image;
        bool isHidden;
        /// What the polygons cover together, at least and at most: the body covers 100 by 100.
        float least, most;
    };
    const Case cases[]{
        {R"(<Image color="#ffffff" outline="6" outlineColor="#000000"/>)", true, 10'000, 14'000},
        // Nine whole copies of the circle would cover 76,000.
        {R"(<Image sprite="Kit/Circle" outline="6" outlineColor="#000000"/>)", true, 10'000, 30'000},
        {R"(<Image sprite="Kit/Circle" color="#ffffff80" outline="6" outlineColor="#000000"/>)", false, 70'000, 80'000},
        // Only the filled half of the body and of its outline.
        {R"(<Image color="#ffffff" fill="0.5" outline="6" outlineColor="#000000"/>)", false, 9'000, 11'000},
    };
    Screen::SetSize({200, 200});
    Build(R"(<Node><Camera background="#0000ff"/></Node>)");
    Window window({.isOffscreen = true});
    for (const Case& each : cases) {
        const Ref<Node> canvas = Build(fmt::format(R"(<Node><Canvas reference="200"/>
            <Node size="100">{}</Node></Node>)",
                                                   each.image));
        DrawList picture;
        picture.Build();
        const float drawn = DrawnArea(picture);
        EXPECT_GT(drawn, each.least) << each.image;
        EXPECT_LT(drawn, each.most) << each.image;
        if (each.isHidden) {
            const Bitmap shot = window.Capture(picture);
            const auto colourAt = [&](float angle, float distance) {
                const glm::ivec2 point =
                    glm::round(Vector2(100) + distance * Vector2(std::cos(angle), std::sin(angle)));
                const uint8_t* pixel = shot.At(point.x, point.y);
                return Vector3(pixel[0], pixel[1], pixel[2]);
            };
            const bool isRound = each.image.find("Circle") != std::string_view::npos;
            for (int step = 0; step < 48; ++step) {
                const float angle = 2 * Pi * static_cast<float>(step) / 48;
                // Round the square, 3 out from its edge, where the eight copies of a picture's outline would also lie.
                const Vector2 way(std::cos(angle), std::sin(angle));
                const float rim = isRound ? 52 : std::min(53 / std::max(std::abs(way.x), std::abs(way.y)), 73.F);
                EXPECT_LT(glm::distance(colourAt(angle, rim), Vector3(0)), 8) << each.image << " " << step;
                EXPECT_LT(glm::distance(colourAt(angle, 40), Vector3(255)), 8) << each.image << " " << step;
                EXPECT_LT(glm::distance(colourAt(angle, 80), Vector3(0, 0, 255)), 8) << each.image << " " << step;
            }
        }
        canvas->Destroy();
        StepFrames();
    }
}

}  // namespace
