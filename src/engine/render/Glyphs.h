#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/Pictures.h"

namespace Engine {

enum class Font { Body, Title };
ENUM_NAMES(Font, Body, Title)

/// The letters of the two fonts. What the title font lacks comes from the body font.
namespace Glyphs {

struct Glyph {
    PictureId picture = Pictures::Plain;
    /// In pixels from the pen on the baseline. Empty for a space.
    Rect extent;
};

/// As a share of the font's size.
float Advance(Font font, char32_t letter);
/// With an outline, the ring around the letter and not the letter itself.
const Glyph& Find(Font font, char32_t letter, int pixelSize, int outlinePixels);

}  // namespace Glyphs
}  // namespace Engine
