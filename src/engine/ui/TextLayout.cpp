#include "engine/ui/TextLayout.h"

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

constexpr float SmallestShare = 0.5f;
constexpr float ShrinkStep = 0.95f;
constexpr float Slack = 0.01f;

bool IsWide(char32_t code) {
    return code >= 0x2E80;
}

/// After a space or hyphen, and around Chinese characters, but never so that a line starts with closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view Closing = U" ,.!?:;)%，。！？：；、）》」”…";
    constexpr std::u32string_view Opening = U"(（《「“";
    if (Closing.find(after) != Closing.npos || Opening.find(before) != Opening.npos) return false;
    return before == U' ' || before == U'-' || IsWide(before) || IsWide(after);
}

/// Takes a colour tag off the front of the text, when one is there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    constexpr std::u32string_view Open = U"<color=", Close = U"</color>";
    if (text.starts_with(Close) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(Close.size());
        return true;
    }
    const size_t end = text.starts_with(Open) ? text.find(U'>') : text.npos;
    if (end == text.npos) return false;
    const std::optional<Color> color = Content::TryParseColor(ToUtf8(text.substr(Open.size(), end - Open.size())));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

void TextLayout::Update(const std::string& newText, const Request& newRequest) {
    if (newText == text && newRequest == request) return;
    text = newText;
    request = newRequest;
    ReadLetters();
    size = request.size;
    BreakLines();
    while (request.shrink && !Fits() && size > request.size * SmallestShare) {
        size *= ShrinkStep;
        BreakLines();
    }
}

Vector2 TextLayout::Extent() const {
    const float further = static_cast<float>(lineWidths.size() - 1) * request.lineSpacing;
    return Vector2(std::ranges::max(lineWidths), LineHeight * (1 + further)) * size;
}

void TextLayout::ReadLetters() {
    letters.clear();
    const std::u32string codes = ToUtf32(text);
    std::vector<Color> colors;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (request.tags && TakeTag(rest, colors)) continue;
        Letter& letter = letters.emplace_back(Letter{rest.front()});
        if (!colors.empty()) letter.color = colors.back();
        if (letter.code >= U' ') letter.advance = Glyphs::Advance(request.font, letter.code);
        rest.remove_prefix(1);
    }
}

void TextLayout::BreakLines() {
    lineWidths.clear();
    const float widest = request.wrap && request.room.x > 0 ? request.room.x / size + Slack : INFINITY;
    size_t first = 0, lastBreak = 0;
    float width = 0;
    for (size_t index = 0; index < letters.size();) {
        const Letter& letter = letters[index];
        if (index > first && MayBreakBetween(letters[index - 1].code, letter.code)) lastBreak = index;
        width += letter.advance;
        const bool overflows = width > widest && index > first && letter.code != U' ';
        if (letter.code != U'\n' && !overflows) {
            ++index;
            continue;
        }
        index = letter.code == U'\n' ? index + 1 : lastBreak > first ? lastBreak : index;
        PlaceLine(std::exchange(first, index), index);
        width = 0;
    }
    PlaceLine(first, letters.size());
}

void TextLayout::PlaceLine(size_t first, size_t end) {
    float x = 0, inkEnd = 0;
    for (size_t index = first; index < end; ++index) {
        Letter& letter = letters[index];
        letter.x = x;
        letter.line = static_cast<int>(lineWidths.size());
        x += letter.advance;
        if (letter.code > U' ') inkEnd = x;
    }
    lineWidths.push_back(inkEnd);
}

// A single line may stand taller than its rectangle: only its width makes it shrink.
bool TextLayout::Fits() const {
    const Vector2 excess = Extent() - request.room - Slack * size;
    return (request.room.x <= 0 || excess.x <= 0) && (request.room.y <= 0 || excess.y <= 0 || lineWidths.size() == 1);
}

}  // namespace Engine
