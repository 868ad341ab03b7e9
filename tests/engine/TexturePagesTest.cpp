#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace {

constexpr int FillerSide = 256;
/// Thirty fillers take most of a page, and sixty do not fit on one.
constexpr int FillersAFrame = 30;

Bitmap Filled(int width, int height, const std::function<std::array<uint8_t, 4>(int row)>& colourOfRow) {
    Bitmap bitmap{width, height};
    bitmap.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const std::array<uint8_t, 4> colour = colourOfRow(y);
        for (int x = 0; x < width; ++x) std::copy(colour.begin(), colour.end(), bitmap.At(x, y));
    }
    return bitmap;
}

void AddSquare(DrawList& list, PictureId picture, Vector2 from, float side, int halvings = 0) {
    list.polygons.push_back({.picture = picture,
                             .halvings = halvings,
                             .firstVertex = static_cast<int>(list.vertices.size()),
                             .vertexCount = 4});
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        list.vertices.push_back({from + corner * side, corner});
    }
}

class TexturePagesTest : public EngineTest {
protected:
    TexturePagesTest() {
        // Red above and blue below, so that a copy turned upside down shows.
        marker = Pictures::Add([this] {
            ++markerDecodes;
            return Filled(64, 64, [](int row) {
                return std::array<uint8_t, 4>{row < 32 ? uint8_t{255} : uint8_t{0}, 0,
                                              row < 32 ? uint8_t{0} : uint8_t{255}, 255};
            });
        });
        for (int index = 0; index < 2 * FillersAFrame; ++index) {
            fillers.push_back(Pictures::Add([this, index] {
                ++fillerDecodes[index];
                return Filled(FillerSide, FillerSide, [](int) { return std::array<uint8_t, 4>{0, 200, 0, 255}; });
            }));
        }
    }

    /// The marker in the lower left, and fillers from `first` on, each a little square of its own.
    DrawList Frame(int first, int count) const {
        DrawList list;
        AddSquare(list, marker, {0, 0}, 200);
        for (int index = first; index < first + count; ++index) {
            AddSquare(list, fillers[index], {300.f + 4 * static_cast<float>(index), 300}, 4);
        }
        return list;
    }

    static std::array<uint8_t, 3> PixelAt(const Bitmap& shot, int x, int y) {
        const uint8_t* pixel = shot.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    PictureId marker = 0;
    int markerDecodes = 0;
    std::vector<PictureId> fillers;
    std::map<int, int> fillerDecodes;
};

TEST_F(TexturePagesTest, AFullPageIsFilledAfreshByCopyingWhatIsStillDrawn) {
    Window window({.isOffscreen = true});
    const Bitmap before = window.Capture(Frame(0, FillersAFrame));
    // These no longer fit beside the first thirty, which are dropped; the marker is kept without being decoded again.
    const Bitmap after = window.Capture(Frame(FillersAFrame, FillersAFrame));
    EXPECT_EQ(markerDecodes, 1);
    for (const int y : {before.height - 150, before.height - 50}) {
        EXPECT_EQ(PixelAt(after, 100, y), PixelAt(before, 100, y)) << y;
    }
    EXPECT_NE(PixelAt(after, 100, before.height - 150), PixelAt(after, 100, before.height - 50));

    window.Capture(Frame(0, 1));
    EXPECT_EQ(fillerDecodes[0], 2);
    EXPECT_EQ(fillerDecodes[FillersAFrame], 1);
}

TEST_F(TexturePagesTest, APictureDrawnSmallerIsHalvedFromItsCopyOnThePage) {
    Window window({.isOffscreen = true});
    const Bitmap whole = window.Capture(Frame(0, 0));
    DrawList smaller;
    AddSquare(smaller, marker, {0, 0}, 200, 1);
    const Bitmap halved = window.Capture(smaller);
    EXPECT_EQ(markerDecodes, 1);
    for (const int y : {whole.height - 150, whole.height - 50}) {
        EXPECT_EQ(PixelAt(halved, 100, y), PixelAt(whole, 100, y)) << y;
    }
}

}  // namespace
