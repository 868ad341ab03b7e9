/*
 * Trims, splits, replaces and recodes text. Decoding goes through `TakeCharacter`, which takes one
 * code point at a time off the front of a UTF-8 view and yields U+FFFD where the bytes make no
 * sense; `ToUtf16` and `IsShownAsWritten` both work on the decoded string from `ToUtf32`. Encoding
 * goes through `AppendCharacter`, which both forms of `ToUtf8` share. `Trim` returns a view into
 * the caller's text, so that text must outlive it, while the other functions that return text
 * return copies.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>

namespace Engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstPaired = 0x10000;

// The gap from U+D800 to U+DFFF is kept for the halves of UTF-16 pairs, which are not characters
// by themselves.
bool IsCharacter(char32_t code) {
    return code < HighSurrogates || (code >= SurrogatesEnd && code <= 0x10FFFF);
}

int ContinuationBytes(char32_t code) {
    return code < 0x80 ? 0 : code < 0x800 ? 1 : code < FirstPaired ? 2 : 3;
}

// The text must not be empty. The lead byte is removed whatever happens, so a loop over the text
// always gets shorter and ends, even on garbage.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF can only continue a character, and no sequence starts with 0xF8 or more.
    if (lead < 0xC0 || lead >= 0xF8) return Replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: five, four or three bits for one, two or three following
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29, which is U+00E9.
    char32_t code = lead & (0x3F >> following);
    for (int index = 0; index < following; ++index) {
        // The byte that does not fit stays in the text and is read as the next lead: C3 41 becomes
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A character must use its shortest form. C0 80 decodes to 0, which needs no following byte
    // but came with one, so it is replaced.
    return IsCharacter(code) && ContinuationBytes(code) == following ? code : Replacement;
}

void AppendCharacter(std::string& text, char32_t code) {
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(code)) code = Replacement;
    const int following = ContinuationBytes(code);
    // U+20AC has two following bytes: the lead is E0 | 2, and the loop adds 82 and AC, six bits at
    // a time from the top.
    text += static_cast<char>(Leads[following] | code >> 6 * following);
    for (int index = following - 1; index >= 0; --index) text += static_cast<char>(0x80 | (code >> 6 * index & 0x3F));
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each piece is cut off together with its separator. "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // After `Trim` the text starts with a letter of a word, so each word has at least one byte and
    // the loop moves on. The length of the word just stored tells how much to cut.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    }
    return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text as it is. What was put
    // in is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change. The bytes of longer UTF-8 characters are all 0x80 or above, so
    // they pass through whole.
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

namespace {

struct Range {
    char32_t first, last;
};

// Variation selectors are left alone: an emoji asks for its coloured form with one.
constexpr Range Hidden[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180E, 0x180E}, {0x200B, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
};
// These take up room but leave no mark. They are fine between other characters, but a text made of
// nothing else shows nothing.
constexpr Range Blank[] = {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                           {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000}};

bool IsIn(std::span<const Range> ranges, char32_t code) {
    return std::ranges::any_of(ranges, [code](Range range) { return code >= range.first && code <= range.last; });
}

}  // namespace

// An empty text fails because no character in it shows. Malformed bytes count as shown, since
// U+FFFD is in neither table.
bool IsShownAsWritten(std::string_view text) {
    const std::u32string characters = ToUtf32(text);
    const bool hidesSome = std::ranges::any_of(characters, [](char32_t code) { return IsIn(Hidden, code); });
    const bool showsSome = std::ranges::any_of(characters, [](char32_t code) { return !IsIn(Blank, code); });
    return showsSome && !hidesSome;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : ToUtf32(text)) {
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The low half can skip the
            // subtraction, as 0x10000 has no bits in the lowest ten.
            units += static_cast<char16_t>(HighSurrogates + ((code - FirstPaired) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) AppendCharacter(bytes, code);
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t index = 0; index < text.size(); ++index) {
        char32_t code = text[index];
        // At the end of the text, 0 stands in for the next unit. It is no low surrogate, so a lone
        // high one goes unpaired to `AppendCharacter` and becomes U+FFFD.
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        if (code >= HighSurrogates && code < LowSurrogates && next >= LowSurrogates && next < SurrogatesEnd) {
            code = FirstPaired + ((code - HighSurrogates) << 10) + (next - LowSurrogates);
            ++index;
        }
        AppendCharacter(bytes, code);
    }
    return bytes;
}

// The demangled name is allocated with `malloc`, hence `std::free`. If demangling fails the raw
// name is used. The namespace is dropped wherever it occurs, also inside template arguments.
std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Replace(name ? name.get() : type.name(), "Engine::", "");
}

}  // namespace Engine
