#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Rows of red, green, blue and alpha bytes, from the top. The colours are not multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// A missing or malformed file is a `ContentError`.
    static Bitmap Load(const std::string& path);
    void SavePng(const std::string& file) const;
    /// The longest band of rows in which every pixel is opaque, less the row at each inner end that filtering blends
    /// with the rows outside: shares of the height from the bottom, as a vertex's. Empty when there is none.
    Vector2 OpaqueRows() const;
    /// As above, for a picture whose rows are told apart by whether each lets nothing through, from the top.
    static Vector2 OpaqueRows(const std::vector<bool>& opaqueRows);
    bool IsOpaqueRow(int y) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// A PNG file's rows, decoded from the top a few at a time, so that no whole copy of a large picture need exist. They
/// are the same as `Bitmap::Load`'s.
class PngRows {
public:
    /// Null for a file that is only read whole: an interlaced one, or one whose colours would be converted. A missing
    /// or malformed file is a `ContentError`, and so is one too large for a picture.
    static std::unique_ptr<PngRows> Open(const std::string& path);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    int Width() const { return width; }
    int Height() const { return height; }
    /// Fills `rows` with the next `count` rows, as a `Bitmap`'s. A malformed file is a `ContentError`.
    void Read(uint8_t* rows, int count);

private:
    struct Reader;
    explicit PngRows(std::unique_ptr<Reader> reader);

    std::unique_ptr<Reader> reader;
    int width = 0;
    int height = 0;
};

/// Stands for a sprite's or a glyph's pixels in a draw list, so that the list can be built without them.
using PictureId = int;

namespace Pictures {

/// One white pixel.
inline constexpr PictureId Plain = 0;

PictureId Add(std::function<Bitmap()> source);
/// A PNG file, loaded as `Bitmap::Load` does, whose rows can also be read a few at a time.
PictureId AddFile(const std::string& path);
Bitmap Pixels(PictureId picture);
/// The file of a picture added with `AddFile`.
std::optional<std::string> File(PictureId picture);

}  // namespace Pictures
}  // namespace Engine
