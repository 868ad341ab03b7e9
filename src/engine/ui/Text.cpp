/*
 * Draws a text from letters that TextLayout has placed, and measures it for others. `drawn`
 * follows the node's size and `measured` the width asked for, so neither use spoils the other's
 * cached layout. Positions in a layout are in units of the font's size; OriginOf turns them into
 * the node's space, and DrawLetters further into pixels to pick glyphs.
 */
#include "engine/ui/Text.h"

#include "engine/core/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// From the top of a line, as a share of the font's size. It centres capitals and Chinese characters alike.
constexpr float Baseline = 0.97f;
constexpr int LargestLetter = 256;

struct Translator {
    std::function<std::string(int)> lookUp;
};

}  // namespace

void Text::SetTranslator(std::function<std::string(int id)> translator) {
    PerRun<Translator>().lookUp = std::move(translator);
}

const std::string& Text::GetText() const {
    if (!translated && !isLiteral && text.starts_with('@')) {
        const std::optional<int> id = TryParse<int>(std::string_view(text).substr(1));
        // The result is kept until SetText. Without a translator or a valid number nothing is
        // kept, so the raw text is shown and the next call tries again.
        if (const auto& lookUp = PerRun<Translator>().lookUp; id && lookUp) translated = lookUp(*id);
    }
    return translated ? *translated : text;
}

void Text::SetText(std::string newText) {
    text = std::move(newText);
    isLiteral = true;
    translated.reset();
}

TextLayout::Request Text::Request(Vector2 room) const {
    return {font, size, lineSpacing, tags, wrap, shrink, room};
}

Vector2 Text::PreferredSize(float width) const {
    TextLayout::Request request = Request({width, 0});
    // Wraps whatever the field says, but a width of 0 sets no limit. Shrinking is off so that the
    // full size is reported.
    request.wrap = true;
    request.shrink = false;
    measured.Update(GetText(), request);
    return glm::ceil(measured.Extent());
}

float Text::CaretX(size_t index) {
    drawn.Update(GetText(), Request(GetNode().Size()));
    // Tags are not letters, so the index counts shown characters only. Any index past the end
    // gives the right edge of the last letter.
    if (index < drawn.letters.size()) return OriginOf(drawn.letters[index]).x;
    const TextLayout::Letter last = drawn.letters.empty() ? TextLayout::Letter{} : drawn.letters.back();
    return OriginOf(last).x + last.advance * drawn.size;
}

Vector2 Text::OriginOf(const TextLayout::Letter& letter) const {
    const Vector2 share = ShareOf(align);
    const Vector2 anchor = GetNode().LocalRect().At(share);
    const float top = anchor.y + drawn.Extent().y * (1 - share.y);
    const float down = Baseline + static_cast<float>(letter.line) * TextLayout::LineHeight * lineSpacing;
    return {anchor.x + (letter.x - drawn.lineWidths[letter.line] * share.x) * drawn.size, top - down * drawn.size};
}

void Text::Draw(Painter& painter) {
    drawn.Update(GetText(), Request(GetNode().Size()));
    // Painted from back to front; the fill comes last so that no outline covers a neighbouring
    // letter.
    if (shadow != Vector2()) {
        if (outline > 0) DrawLetters(painter, outline, shadow, false);
        DrawLetters(painter, 0, shadow, false);
    }
    if (outline > 0) DrawLetters(painter, outline, {}, false);
    DrawLetters(painter, 0, {}, true);
}

void Text::DrawLetters(Painter& painter, float outlineWidth, Vector2 offset, bool isFill) const {
    // Caps the glyph's pixels, not its size on screen: size 200 at scale 2 falls to 1.28, thus 256
    // pixels, and dividing the extent by the same scale restores the size.
    const float scale = std::min(painter.LetterScale(), LargestLetter / drawn.size);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(drawn.size * scale)));
    const int outlinePixels = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;

    int line = -1;
    Vector2 lineStart;
    for (const TextLayout::Letter& letter : drawn.letters) {
        // Must precede the skipping of blanks. A line's first letter has x = 0, even if it is a
        // space; starting from a later one would count its x twice.
        if (std::exchange(line, letter.line) != letter.line) lineStart = OriginOf(letter) + offset;
        if (letter.code <= U' ') continue;
        const Glyphs::Glyph& glyph = Glyphs::Find(font, letter.code, pixelSize, outlinePixels);
        if (glyph.extent.IsEmpty()) continue;
        const Vector2 pen = painter.Snap(lineStart + Vector2(letter.x * drawn.size, 0));
        // The text's alpha is multiplied in once below, so it is taken out here; it fades tagged
        // letters and outlines too.
        const Color ink = isFill ? letter.color.value_or(color.WithAlpha(1)) : outlineColor;
        painter.DrawPicture(glyph.picture, {pen + glyph.extent.min / scale, pen + glyph.extent.max / scale},
                            ink.WithAlpha(ink.a * color.a));
    }
}

}  // namespace Engine
