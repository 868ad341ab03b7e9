#include "engine/ui/TextLayout.h"

#include <algorithm>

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

constexpr std::u32string_view Closing = U" ,.!?:;)]%，。！？：；、）》」』】〉”’…";
constexpr std::u32string_view Opening = U"([（《「『【〈“‘";

bool IsClosing(char32_t code) {
    return Closing.find(code) != Closing.npos;
}

/// A letter of a Latin word, a number or a grade such as "B-", which stays with the Chinese that follows it.
bool IsWordLetter(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') ||
           code == U'+' || code == U'-';
}

/// Makes the number that follows it an ordinal, as in "第7天".
constexpr char32_t Ordinal = U'第';

/// After a space or hyphen, and around Chinese characters, but never so that a line starts with closing punctuation,
/// ends with opening punctuation, or parts a number or a grade from the character that it belongs to.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsClosing(after) || Opening.find(before) != Opening.npos) return false;
    if (before == Ordinal && IsWordLetter(after)) return false;
    if (IsWide(after)) return !IsWordLetter(before);
    return before == U' ' || before == U'-' || IsWide(before);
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
    // Where each line ends, and whether it ends because the next letter did not fit.
    std::vector<size_t> ends;
    std::vector<bool> wrapped;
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
        wrapped.push_back(letter.code != U'\n');
        index = letter.code == U'\n' ? index + 1 : lastBreak > first ? lastBreak : index;
        ends.push_back(first = index);
        width = 0;
    }
    ends.push_back(letters.size());
    wrapped.push_back(false);
    KeepLastLinesCompany(ends, wrapped, widest);
    for (size_t line = 0, start = 0; line < ends.size(); start = ends[line++]) PlaceLine(start, ends[line]);
}

// A paragraph's last line that would hold one character alone takes more of the line before it.
void TextLayout::KeepLastLinesCompany(std::vector<size_t>& ends, const std::vector<bool>& wrapped, float widest) const {
    const auto isLone = [&](size_t first, size_t end) {
        return std::count_if(letters.begin() + first, letters.begin() + end,
                             [](const Letter& letter) { return letter.code > U' ' && !IsClosing(letter.code); }) == 1;
    };
    const auto widthOf = [&](size_t first, size_t end) {
        float width = 0;
        for (size_t index = first; index < end; ++index) width += letters[index].advance;
        return width;
    };
    for (size_t line = 1; line < ends.size(); ++line) {
        const size_t previous = line > 1 ? ends[line - 2] : 0;
        if (wrapped[line] || !wrapped[line - 1] || !isLone(ends[line - 1], ends[line])) continue;
        for (size_t at = ends[line - 1] - 1; at > previous + 1; --at) {
            if (!MayBreakBetween(letters[at - 1].code, letters[at].code)) continue;
            if (widthOf(at, ends[line]) <= widest) ends[line - 1] = at;
            break;
        }
    }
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
