#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include <pthread.h>

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Pictures.h"
#include "engine/render/Preloader.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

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

void AddRect(DrawList& list, PictureId picture, Vector2 from, Vector2 size, int halvings = 0, float alpha = 1) {
    list.polygons.push_back({.picture = picture,
                             .halvings = halvings,
                             .color = White.WithAlpha(alpha),
                             .firstVertex = static_cast<int>(list.vertices.size()),
                             .vertexCount = 4});
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        list.vertices.push_back({from + corner * size, corner});
    }
}

void AddSquare(DrawList& list, PictureId picture, Vector2 from, float side, int halvings = 0) {
    AddRect(list, picture, from, Vector2(side), halvings);
}

class TexturePagesTest : public EngineTest {
protected:
    TexturePagesTest() {
        // Red above and blue below, so that a copy turned upside down shows.
        marker = Pictures::Add([this] {
            ++markerDecodes;
            markerDecoder = std::this_thread::get_id();
            return Filled(64, 64, [](int row) {
                return std::array<uint8_t, 4>{row < 32 ? uint8_t{255} : uint8_t{0}, 0,
                                              row < 32 ? uint8_t{0} : uint8_t{255}, 255};
            });
        });
        cover = Pictures::Add([] {
            return Filled(16, 16, [](int) { return std::array<uint8_t, 4>{0, 0, 255, 255}; });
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

    /// Opaque squares of that side, each counting its decodes.
    template <size_t Count>
    static std::vector<PictureId> LargeSquares(int side, std::array<std::atomic<int>, Count>& decodes) {
        std::vector<PictureId> large;
        large.reserve(Count);
        for (std::atomic<int>& count : decodes) {
            large.push_back(Pictures::Add([&count, side] {
                ++count;
                return Filled(side, side, [](int) { return std::array<uint8_t, 4>{200, 0, 0, 255}; });
            }));
        }
        return large;
    }

    /// Opaque and blue, as a full-screen cover is.
    static PictureId LargeBlue(int side, std::atomic<int>& decodes) {
        return Pictures::Add([&decodes, side] {
            ++decodes;
            return Filled(side, side, [](int) { return std::array<uint8_t, 4>{0, 0, 255, 255}; });
        });
    }
    /// Those of `pictures` at the indices `drawn`, each small and in a place of its own.
    static DrawList Drawn(const std::vector<PictureId>& pictures, std::initializer_list<int> drawn) {
        DrawList list;
        for (const int index : drawn) AddSquare(list, pictures[index], {10.f * static_cast<float>(index), 0}, 5);
        return list;
    }

    static Vector2 ScreenOf(Window& window) {
        const Bitmap shot = window.Capture({});
        return Vector2(shot.width, shot.height);
    }

    /// Ready or not, it is drawn once nothing covers it.
    void ExpectTheMarkerDecodedOnceInTheBackground(Window& window) const {
        const Bitmap shown = window.Capture(Frame(0, 0));
        EXPECT_EQ(PixelAt(shown, 100, shown.height - 150), (std::array<uint8_t, 3>{255, 0, 0}));
        EXPECT_EQ(markerDecodes, 1);
        EXPECT_NE(markerDecoder.load(), std::this_thread::get_id());
    }

    /// The frame as it is drawn now, and as it is once it shows something else, or a few hundred milliseconds later.
    static std::pair<Bitmap, Bitmap> Changed(Window& window, const DrawList& list) {
        const Bitmap before = window.Capture(list);
        Bitmap after = before;
        for (int count = 0; count < 50 && after.pixels == before.pixels; ++count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            after = window.Capture(list);
        }
        return std::pair(before, after);
    }

    static std::array<uint8_t, 3> PixelAt(const Bitmap& shot, int x, int y) {
        const uint8_t* pixel = shot.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    PictureId marker = 0;
    /// Blue, and opaque.
    PictureId cover = 0;
    /// The marker may be decoded in the background.
    std::atomic<int> markerDecodes = 0;
    std::atomic<std::thread::id> markerDecoder;
    std::vector<PictureId> fillers;
    // Decoded on many threads at once.
    std::array<std::atomic<int>, 2 * FillersAFrame> fillerDecodes{};
};

TEST_F(TexturePagesTest, AFullPageIsFilledAfreshByCopyingWhatIsStillDrawn) {
    Window window({.isOffscreen = true});
    // First on the page, where the fillers go when it is filled afresh: it is copied before they cover it.
    window.Capture(Frame(0, 0));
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

TEST_F(TexturePagesTest, WhatTheScreenIsCoveredByIsNotWaitedFor) {
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    // Two halves, drawn once alone, since only what is loaded already can cover.
    const auto covered = [&](DrawList list, float alpha) {
        AddRect(list, cover, {-1, -1}, {screen.x / 2 + 1, screen.y + 2}, 0, alpha);
        AddRect(list, cover, {screen.x / 2, -1}, {screen.x / 2 + 1, screen.y + 2}, 0, alpha);
        return list;
    };
    window.Capture(covered({}, 1));

    const Bitmap hidden = window.Capture(covered(Frame(0, 0), 1));
    EXPECT_EQ(PixelAt(hidden, 100, hidden.height - 150), (std::array<uint8_t, 3>{0, 0, 255}));
    ExpectTheMarkerDecodedOnceInTheBackground(window);

    const Bitmap through = window.Capture(covered(Frame(0, 0), 0.5f));
    EXPECT_GT(PixelAt(through, 100, through.height - 150)[0], 100);
}

TEST_F(TexturePagesTest, AFrameThatFillsThePageAfreshLeavesTheBackgroundToTheNext) {
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    // The marker under a cover, and fillers over it.
    const auto frame = [&](bool hasMarker, int first) {
        DrawList list;
        if (hasMarker) AddSquare(list, marker, {0, 0}, 200);
        AddRect(list, cover, {-1, -1}, {screen.x + 2, screen.y + 2});
        for (int index = first; index < first + FillersAFrame; ++index) {
            AddSquare(list, fillers[index], {300.f + 4 * static_cast<float>(index), 300}, 4);
        }
        return list;
    };
    window.Capture(frame(false, 0));

    window.Capture(frame(true, FillersAFrame));
    EXPECT_EQ(fillerDecodes[FillersAFrame], 1);
    // Long enough for a decoding begun in that frame to be done.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(markerDecodes, 0);
    window.Capture(frame(true, FillersAFrame));
    ExpectTheMarkerDecodedOnceInTheBackground(window);
}

/// Each pixel as `paint` makes it, given its column and row.
Bitmap Painted(int width, int height, const std::function<void(int, int, uint8_t*)>& paint) {
    Bitmap bitmap{width, height};
    bitmap.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) paint(x, y, bitmap.At(x, y));
    }
    return bitmap;
}

/// Every pixel differs from its neighbours, and the upper rows let light through, so that a band out of place, a colour
/// not multiplied by alpha or an opaque band in the wrong place shows.
Bitmap Striped(int width, int height) {
    return Painted(width, height, [height](int x, int y, uint8_t* pixel) {
        pixel[0] = static_cast<uint8_t>(x * 7 + y);
        pixel[1] = static_cast<uint8_t>(y * 3);
        pixel[2] = static_cast<uint8_t>(x ^ y);
        pixel[3] = y < height / 3 ? static_cast<uint8_t>(x + y) : 255;
    });
}

TEST(Pictures, AFileReadAFewRowsAtATimeHasThePixelsOfOneReadWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "striped.png";
    Striped(300, 101).SavePng(path);
    const Bitmap whole = Bitmap::Load(path);
    const std::unique_ptr<PngRows> rows = PngRows::Open(path);
    ASSERT_TRUE(rows);
    ASSERT_EQ(std::pair(rows->Width(), rows->Height()), std::pair(300, 101));
    std::vector<uint8_t> read(whole.pixels.size());
    for (int top = 0; top < rows->Height(); top += 7) {
        rows->Read(read.data() + static_cast<size_t>(top) * 300 * 4, std::min(7, rows->Height() - top));
    }
    EXPECT_TRUE(read == whole.pixels);

    // A file cut short fails where its rows end.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::unique_ptr<PngRows> cut = PngRows::Open(path);
    ASSERT_TRUE(cut);
    EXPECT_THROW(cut->Read(read.data(), cut->Height()), ContentError);
    EXPECT_THROW(PngRows::Open(folder.Path() / "missing.png"), ContentError);
}

// Decoded a band at a time straight into its texture, whether the frame waits for it or it comes in the background.
TEST_F(TexturePagesTest, ALargePictureFromAFileLooksAsOneDecodedWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "striped.png";
    // Too large for a page even halved.
    Striped(1300, 901).SavePng(path);
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    for (const int halvings : {0, 1}) {
        for (const bool grey : {false, true}) {
            const PictureId streamed = Pictures::AddFile(path);
            const PictureId whole = Pictures::Add([&] { return Bitmap::Load(path); });
            // No smaller than it is, so that it is not held shrunk.
            const Vector2 size = glm::max(screen, Vector2(1300, 901)) + Vector2(7, 20);
            const auto frame = [&](PictureId picture, bool isCovered = false) {
                DrawList list;
                AddRect(list, picture, {-3.25F, -10}, size, halvings);
                list.polygons.back().grey = grey;
                if (isCovered) AddRect(list, cover, {-1, -1}, screen + Vector2(2, 2));
                return list;
            };
            window.Capture(frame(cover, true));
            // The one that is drawn at once, and the one that is hidden first and so decoded in the background.
            const Bitmap expected = window.Capture(frame(whole));
            EXPECT_TRUE(window.Capture(frame(streamed)).pixels == expected.pixels) << halvings << grey;
            const PictureId later = Pictures::AddFile(path);
            window.Capture(frame(later, true));
            EXPECT_TRUE(window.Capture(frame(later)).pixels == expected.pixels) << halvings << grey;
            // Decoded before anything asked for it, as a loading screen's pictures are.
            const PictureId ahead = Pictures::AddFile(path);
            Preloader::DecodeAhead({ahead});
            EXPECT_TRUE(window.Capture(frame(ahead)).pixels == expected.pixels) << halvings << grey;
        }
    }
}

/// The most that a colour's level differs between two pictures of the same size.
int MostDifference(const Bitmap& one, const Bitmap& other) {
    int most = 0;
    for (size_t index = 0; index < one.pixels.size(); ++index) {
        most = std::max(most, std::abs(one.pixels[index] - other.pixels.at(index)));
    }
    return most;
}

// A screen shows only a part of a backdrop larger than itself: that part is held, and looks as the whole would, whether
// it is decoded for the frame that draws it, ahead of it, or in the background. Its texture's coordinates differ from
// the whole's in their last bits, which may tip a level by one. Drawn further out, it is loaded again.
TEST_F(TexturePagesTest, ALargePictureDrawnInPartLooksAsTheWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "striped.png";
    Striped(1300, 901).SavePng(path);
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    const Rect whole{{0, 0}, {1, 1}}, shown{{0.3f, 0.2f}, {0.65f, 0.7f}};
    for (const int halvings : {0, 1}) {
        for (const bool grey : {false, true}) {
            // The screen full of those shares of it, as a camera shows a backdrop, and beyond where that would shrink
            // it.
            const auto frame = [&](PictureId picture, const Rect& shares, bool isCovered = false) {
                DrawList list;
                list.polygons.push_back({.picture = picture, .halvings = halvings, .grey = grey, .vertexCount = 4});
                const Vector2 size = glm::max(screen, Vector2(1300, 901) * shares.Size());
                for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
                    list.vertices.push_back({corner * size, shares.At(corner)});
                }
                if (isCovered) AddRect(list, cover, {-1, -1}, screen + Vector2(2, 2));
                return list;
            };
            const PictureId held = Pictures::AddFile(path);
            const Bitmap expectedWhole = window.Capture(frame(held, whole));
            const Bitmap expected = window.Capture(frame(held, shown));
            const PictureId streamed = Pictures::AddFile(path);
            const PictureId read = Pictures::Add([&] { return Bitmap::Load(path); });
            const PictureId ahead = Pictures::AddFile(path);
            Preloader::DecodeAhead({ahead});
            const PictureId later = Pictures::AddFile(path);
            window.Capture(frame(later, shown, true));
            for (const PictureId picture : {streamed, read, ahead, later}) {
                for (int count = 0; count < 3; ++count) {
                    EXPECT_LE(MostDifference(window.Capture(frame(picture, shown)), expected), 1) << halvings << grey;
                }
                EXPECT_TRUE(window.Capture(frame(picture, whole)).pixels == expectedWhole.pixels) << halvings << grey;
            }
        }
    }
}

/// Each colour changes evenly across it, and the upper rows let light through, so that a shrunk copy can be told from
/// one drawn smaller by the renderer only by its rounding.
Bitmap Smooth(int width, int height) {
    return Painted(width, height, [width, height](int x, int y, uint8_t* pixel) {
        pixel[0] = static_cast<uint8_t>(255 * x / (width - 1));
        pixel[1] = static_cast<uint8_t>(255 * y / (height - 1));
        pixel[2] = static_cast<uint8_t>(255 * (width - 1 - x) / (width - 1));
        pixel[3] = y < height / 3 ? static_cast<uint8_t>(128 + 127 * y / (height / 3)) : 255;
    });
}

/// A smooth picture saved as a file, to be read a few rows at a time as large pictures are.
struct SmoothFile {
    static constexpr glm::ivec2 Pixels{1300, 901};
    static inline const Vector2 Size{Pixels};

    SmoothFile() { Smooth(Pixels.x, Pixels.y).SavePng(path); }

    TemporaryFolder folder;
    std::string path = folder.Path() / "smooth.png";
};

// Drawn smaller than it is, a large picture is shrunk in the background, and then looks as the whole drawn as small
// does. Drawn larger than it is held later, it is loaded again at its own size within a few frames.
TEST_F(TexturePagesTest, ALargePictureDrawnSmallerIsHeldShrunk) {
    const SmoothFile file;
    const std::string& path = file.path;
    Window window({.isOffscreen = true});
    const auto frame = [](PictureId picture, Vector2 size) {
        DrawList list;
        AddRect(list, picture, {3, 5}, size);
        return list;
    };
    const Vector2 small = SmoothFile::Size * 0.6f;
    const PictureId streamed = Pictures::AddFile(path);
    const auto [whole, shrunk] = Changed(window, frame(streamed, small));
    EXPECT_FALSE(shrunk.pixels == whole.pixels);
    EXPECT_LE(MostDifference(shrunk, whole), 3);

    const PictureId read = Pictures::Add([&] { return Bitmap::Load(path); });
    const Vector2 large = glm::max(ScreenOf(window), SmoothFile::Size);
    const Bitmap expected = window.Capture(frame(read, large));
    const auto [blurred, sharp] = Changed(window, frame(streamed, large));
    EXPECT_TRUE(sharp.pixels == expected.pixels);
}

// A window that waits for a large picture drawn smaller has it shrunk as it is decoded, on several threads, into the
// same texels as one shrunk in the background.
TEST_F(TexturePagesTest, ALargePictureThatAWindowWaitsForIsShrunkAsInTheBackground) {
    const SmoothFile file;
    const std::string& path = file.path;
    Window window({.isOffscreen = true});
    const auto frame = [](PictureId picture, bool isArriving) {
        DrawList list;
        AddRect(list, picture, {3, 5}, SmoothFile::Size * 0.6f);
        list.polygons.back().isArriving = isArriving;
        return list;
    };
    const auto [whole, shrunk] = Changed(window, frame(Pictures::AddFile(path), false));
    ASSERT_FALSE(shrunk.pixels == whole.pixels);

    const PictureId awaited = Pictures::AddFile(path);
    for (int count = 0; count < 20; ++count) {
        window.Capture(frame(awaited, true));
        // Time for the file to be opened on another thread, which a busy machine may need.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(window.Capture(frame(awaited, false)).pixels == shrunk.pixels);
}

// One decoded whole ahead is shrunk again on another thread once it is drawn smaller, but only while both fit in the
// budget: until then it stays whole.
TEST_F(TexturePagesTest, ALargePictureHeldWholeIsShrunkOnlyWhereTheShrunkCopyFitsBesideIt) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "smooth.png";
    // Shrunk to four fifths, it and the whole take more than the budget.
    constexpr int Width = 2000, Height = 1600;
    ASSERT_LT(size_t{4} * Width * Height, Renderer::LargePictureBudget());
    Smooth(Width, Height).SavePng(path);
    Window window({.isOffscreen = true});
    const PictureId ahead = Pictures::AddFile(path);
    const PictureId whole = Pictures::Add([&] { return Bitmap::Load(path); });
    const auto frame = [](PictureId picture, float scale) {
        DrawList list;
        AddRect(list, picture, {0, 0}, Vector2(Width, Height) * scale);
        return list;
    };
    Preloader::DecodeAhead({ahead});
    Bitmap held;
    for (int count = 0; count < 5; ++count) held = window.Capture(frame(ahead, 0.8f));
    EXPECT_LE(Renderer::MostLargePictures(), Renderer::LargePictureBudget());
    EXPECT_TRUE(held.pixels == window.Capture(frame(whole, 0.8f)).pixels);
}

// Each file is opened once: a small one is read whole from there, and a large one decoded while its texture is made.
TEST_F(TexturePagesTest, PicturesFromFilesThatOneFrameDrawsLookAsDecodedWhole) {
    const TemporaryFolder folder;
    std::vector<std::string> paths;
    std::vector<Vector2> sizes;
    for (const auto& [width, height] :
         {std::pair(1300, 901), std::pair(1100, 700), std::pair(90, 61), std::pair(33, 7)}) {
        paths.push_back(folder.Path() / fmt::format("striped{}.png", width));
        Striped(width, height).SavePng(paths.back());
        sizes.emplace_back(width, height);
    }
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    // Each at its own size, on top of the one before.
    const auto frame = [&](const std::function<PictureId(const std::string&)>& add) {
        DrawList list;
        for (size_t index = 0; index < paths.size(); ++index) {
            const float share = static_cast<float>(index) / static_cast<float>(paths.size());
            AddRect(list, add(paths[index]), {share * screen.x, 0}, sizes[index]);
        }
        return list;
    };
    const Bitmap expected = window.Capture(
        frame([](const std::string& path) { return Pictures::Add([path] { return Bitmap::Load(path); }); }));
    EXPECT_TRUE(window.Capture(frame(Pictures::AddFile)).pixels == expected.pixels);
}

// Three of these take more than the large pictures may: one that is no longer drawn goes as soon as they are over.
TEST_F(TexturePagesTest, LargePicturesThatAreNoLongerDrawnAreDroppedOnceTheyTakeMoreThanTheBudget) {
    constexpr int Side = 1400;
    std::array<std::atomic<int>, 3> decodes{};
    const std::vector<PictureId> large = LargeSquares(Side, decodes);
    ASSERT_GT(3 * size_t{4} * Side * Side, Renderer::LargePictureBudget());
    ASSERT_LE(2 * size_t{4} * Side * Side, Renderer::LargePictureBudget());
    Window window({.isOffscreen = true});
    // All that a frame draws is kept, whatever it takes.
    window.Capture(Drawn(large, {0, 1, 2}));
    EXPECT_GE(Renderer::MostLargePictures(), 3 * size_t{4} * Side * Side);
    window.Capture(Drawn(large, {1, 2}));
    window.Capture(Drawn(large, {0, 1, 2}));
    EXPECT_EQ(decodes[0], 2);
    EXPECT_EQ(decodes[1], 1);
    EXPECT_EQ(decodes[2], 1);
}

TEST_F(TexturePagesTest, LargePicturesThatAreLetGoOfAreDroppedAtOnceUnlessTheFrameDrawsThem) {
    std::array<std::atomic<int>, 2> decodes{};
    const std::vector<PictureId> large = LargeSquares(1400, decodes);
    Window window({.isOffscreen = true});
    // While there is room, one that is not drawn is kept.
    const std::initializer_list<int> frames[]{{0, 1}, {0}, {0, 1}, {0}};
    for (const std::initializer_list<int> drawn : frames) window.Capture(Drawn(large, drawn));
    EXPECT_EQ(decodes[1], 1);
    Preloader::LetGoOfTheRest();
    window.Capture(Drawn(large, {0}));
    window.Capture(Drawn(large, {0, 1}));
    EXPECT_EQ(decodes[0], 1);
    EXPECT_EQ(decodes[1], 2);
}

// A full-screen window that comes back, such as an advert over the court, hides what is under it from its first frame,
// and what it hides is let go as its own pictures come in: the two are never held together. What it hid takes the
// room of the cover's pictures when it goes.
TEST_F(TexturePagesTest, WhatACoverHidesIsLetGoOfAsTheCoverComesIn) {
    constexpr int Side = 700;
    std::array<std::atomic<int>, 2> decodes{};
    const std::vector<PictureId> large = LargeSquares(Side, decodes);
    const PictureId under = large[0];
    std::atomic<int> coverDecodes = 0;
    const PictureId blue = LargeBlue(Side, coverDecodes);
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    enum class Cover { None, Screen, Corner };
    const auto frame = [&](bool isUnder, Cover cover) {
        DrawList list;
        if (isUnder) AddSquare(list, under, {0, 0}, Side);
        if (cover == Cover::Screen) AddRect(list, blue, {-1, -1}, screen + Vector2(2, 2));
        if (cover == Cover::Corner) AddSquare(list, blue, screen - Vector2(300), 200);
        return list;
    };
    const auto pixel = [&](const Bitmap& shot) { return PixelAt(shot, 100, shot.height - 100); };

    window.Capture(frame(false, Cover::Screen));
    Preloader::LetGoOfTheRest();
    window.Capture(frame(false, Cover::None));
    window.Capture(frame(true, Cover::None));
    EXPECT_EQ(pixel(window.Capture(frame(true, Cover::Screen))), (std::array<uint8_t, 3>{0, 0, 255}));
    EXPECT_LE(Renderer::MostLargePictures(), size_t{4} * Side * Side);
    // It is not loaded again while the cover stays.
    for (int wait = 0; wait < 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window.Capture(frame(true, Cover::Screen));
    }
    EXPECT_EQ(decodes[0], 1);
    EXPECT_EQ(pixel(window.Capture(frame(true, Cover::None))), (std::array<uint8_t, 3>{200, 0, 0}));
    EXPECT_EQ(decodes[0], 2);
    window.Capture(frame(true, Cover::Corner));
    EXPECT_EQ(coverDecodes, 3);
    // A cover that brings nothing in keeps what it hides.
    window.Capture(frame(true, Cover::Screen));
    window.Capture(frame(true, Cover::None));
    EXPECT_EQ(decodes[0], 2);
}

// What a cover hid may come back a frame or more after the cover has gone, as the court does under a window that waits
// for its pictures: the cover's pictures still make room for it then.
TEST_F(TexturePagesTest, TheCoversPicturesAreLetGoOfWhenWhatItHidComesBackLater) {
    constexpr int Side = 700;
    std::array<std::atomic<int>, 1> decodes{};
    const PictureId under = LargeSquares(Side, decodes).front();
    std::atomic<int> coverDecodes = 0;
    const PictureId blue = LargeBlue(Side, coverDecodes);
    Window window({.isOffscreen = true});
    const Vector2 screen = ScreenOf(window);
    const auto frame = [&](bool isCovered, bool isArriving) {
        DrawList list;
        AddSquare(list, under, {0, 0}, Side);
        list.polygons.back().isArriving = isArriving;
        if (isCovered) AddRect(list, blue, {-1, -1}, screen + Vector2(2, 2));
        return list;
    };

    const auto coverAlone = [&] {
        DrawList list;
        AddRect(list, blue, {-1, -1}, screen + Vector2(2, 2));
        return list;
    };

    window.Capture(coverAlone());
    Preloader::LetGoOfTheRest();
    window.Capture(frame(false, false));
    window.Capture(frame(true, false));
    ASSERT_EQ(coverDecodes, 2);
    ASSERT_EQ(decodes[0], 1);
    for (int wait = 0; wait < 100 && decodes[0] < 2; ++wait) {
        window.Capture(frame(false, true));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    window.Capture(frame(false, false));
    window.Capture(frame(true, false));
    EXPECT_EQ(coverDecodes, 3);
}

TEST(Pictures, AHeaderThatClaimsAHugePictureIsRefusedBeforeItsPixelsAreMadeRoomFor) {
    // The signature, a header of 60000x60000 in colour with alpha, no pixels and the end: 57 bytes that ask for 14 GB.
    const uint8_t claim[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                             0x52, 0x00, 0x00, 0xea, 0x60, 0x00, 0x00, 0xea, 0x60, 0x08, 0x06, 0x00, 0x00, 0x00, 0x80,
                             0xd2, 0x75, 0x42, 0x00, 0x00, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54, 0x35, 0xaf, 0x06, 0x1e,
                             0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "huge.png";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(claim), sizeof claim);
    for (const auto& read :
         std::initializer_list<std::function<void()>>{[&] { Bitmap::Load(path); }, [&] { PngRows::Open(path); }}) {
        try {
            read();
            ADD_FAILURE() << "it was read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr("huge.png: at 60000x60000 it is larger than a picture may be"));
        }
    }
}

TEST(Glyphs, LettersThatTheTextFaceLacksComeFromOthersAndNotAsBoxes) {
    const auto pixelsOf = [](char32_t letter) {
        const Glyphs::Glyph& glyph = Glyphs::Find(Font::Body, letter, 32, 0);
        EXPECT_GT(glyph.extent.Size().x, 0) << static_cast<uint32_t>(letter);
        return Pictures::Pixels(glyph.picture).pixels;
    };
    // A missing letter is the same box whatever it is.
    EXPECT_NE(pixelsOf(U'\u0633'), pixelsOf(U'\u0634'));
    EXPECT_NE(pixelsOf(U'\U0001F600'), pixelsOf(U'\U0001F622'));
    EXPECT_NE(pixelsOf(U'\u0633'), pixelsOf(U'\U0001F600'));
}

TEST(Glyphs, ALetterOfAnySizeIsItsInkInAClearFrame) {
    // Wide enough that a row holds runs of clear and of covered pixels longer than any kept run.
    for (const auto& [letter, size, outline] : {std::tuple{U'H', 32, 0}, {U'W', 640, 0}, {U'O', 640, 12}}) {
        SCOPED_TRACE(fmt::format("{} at {} with outline {}", static_cast<char>(letter), size, outline));
        const Glyphs::Glyph& glyph = Glyphs::Find(Font::Title, letter, size, outline);
        const Bitmap bitmap = Pictures::Pixels(glyph.picture);
        ASSERT_EQ(glm::ivec2(bitmap.width, bitmap.height), glm::ivec2(glm::round(glyph.extent.Size())));
        int framed = 0, covered = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const uint8_t alpha = bitmap.At(x, y)[3];
                const bool isFrame = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
                framed += isFrame && alpha != 0;
                covered += alpha == 255;
                ASSERT_EQ(bitmap.At(x, y)[0], 255);
            }
        }
        EXPECT_EQ(framed, 0);
        EXPECT_GT(covered, bitmap.width * bitmap.height / 20);
    }
}

TEST(Glyphs, ALetterAskedForAgainOnAnyThreadIsDrawnAsAtFirst) {
    for (const auto& [font, letter, size, outline] :
         {std::tuple{Font::Body, U'g', 30, 0}, {Font::Title, U'W', 180, 15}}) {
        SCOPED_TRACE(fmt::format("{} at {} with outline {}", static_cast<char>(letter), size, outline));
        const PictureId picture = Glyphs::Find(font, letter, size, outline).picture;
        const Bitmap first = Pictures::Pixels(picture);
        ASSERT_FALSE(first.pixels.empty());
        // Others draw their letters meanwhile, at other sizes of the same faces.
        std::vector<Bitmap> again(4);
        std::vector<std::thread> threads;
        threads.reserve(again.size());
        for (Bitmap& bitmap : again) threads.emplace_back([&] { bitmap = Pictures::Pixels(picture); });
        for (int other = 0; other < 20; ++other) Glyphs::Find(font, U'a' + other, size + 1, outline);
        for (std::thread& thread : threads) thread.join();
        for (const Bitmap& bitmap : again) {
            EXPECT_EQ(glm::ivec2(bitmap.width, bitmap.height), glm::ivec2(first.width, first.height));
            EXPECT_EQ(bitmap.pixels, first.pixels);
        }
    }
}

/// A figure of this process by the kernel's record, such as "VmSize" in kilobytes or "Threads"; none where it keeps no
/// such record.
std::optional<size_t> ProcessFigure(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::stoul(line.substr(line.find_first_of("0123456789")));
        }
    }
    return std::nullopt;
}

// The threads that decode a loading screen's pictures end when they are done, and give back their stacks: loading
// screen after loading screen, the process takes no more room than for the first.
TEST_F(TexturePagesTest, PicturesDecodedAheadTimeAfterTimeLeaveNoStacksBehind) {
    constexpr int Batches = 100;
    const auto decoded = std::make_shared<std::atomic<int>>(0);
    std::vector<PictureId> pictures;
    pictures.reserve(Batches);
    for (int index = 0; index < Batches; ++index) {
        pictures.push_back(Pictures::Add([decoded] {
            ++*decoded;
            return Filled(8, 8, [](int) { return std::array<uint8_t, 4>{}; });
        }));
    }
    const std::optional<size_t> alone = ProcessFigure("Threads");
    if (!alone) GTEST_SKIP() << "no record of the process";
    // Until its thread has ended, so that the next batch needs another.
    const auto decodeAhead = [&](int index) {
        Preloader::DecodeAhead({pictures[index]});
        for (int wait = 0; wait < 10'000 && (*decoded <= index || ProcessFigure("Threads") > alone); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(*decoded, index + 1);
    };
    // Once, so that what a first batch sets up is not counted.
    decodeAhead(0);
    const size_t before = ProcessFigure("VmSize").value_or(0);
    for (int index = 1; index < Batches; ++index) decodeAhead(index);
    pthread_attr_t defaults;
    size_t stack = 0;
    ASSERT_EQ(pthread_getattr_default_np(&defaults), 0);
    pthread_attr_getstacksize(&defaults, &stack);
    pthread_attr_destroy(&defaults);
    // Each thread left behind would hold a stack.
    EXPECT_LT(ProcessFigure("VmSize").value_or(0), before + Batches / 4 * (stack >> 10));
}

}  // namespace
