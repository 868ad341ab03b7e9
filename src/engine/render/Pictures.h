#pragma once

#include <cstdint>
#include <functional>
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

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// Stands for a sprite's or a glyph's pixels in a draw list, so that the list can be built without them.
using PictureId = int;

namespace Pictures {

/// One white pixel.
inline constexpr PictureId Plain = 0;

PictureId Add(std::function<Bitmap()> source);
Bitmap Pixels(PictureId picture);

}  // namespace Pictures
}  // namespace Engine
