/*
 * Measures, cuts and tests text by whole characters, and makes random nicknames. Most of the work
 * on UTF-8 input first turns it into UTF-32, so that a cut cannot fall inside a character. Both
 * ways of shortening share one loop and differ in which characters count as wide and in the mark
 * they add.
 */
#include "frame/helpers/gameutils/Texts.h"

#include "engine/Engine.h"

namespace GameUtils {
namespace {

bool IsChinese(char32_t letter) {
    return letter >= 0x4E00 && letter <= 0x9FFF;
}

// Both ends of a run belong to it. The gaps at 0xD7 and 0xF7 leave out the multiplication and
// division signs.
bool IsLetterOrDigit(char32_t letter) {
    // Latin, Greek, Cyrillic, Hebrew, Arabic, Thai, kana, Chinese, Hangul and the full-width forms.
    constexpr std::pair<char32_t, char32_t> Runs[] = {
        {U'0', U'9'},     {U'A', U'Z'},     {U'a', U'z'},     {0xC0, 0xD6},     {0xD8, 0xF6},
        {0xF8, 0x2AF},    {0x388, 0x481},   {0x48A, 0x52F},   {0x5D0, 0x5EA},   {0x620, 0x669},
        {0xE01, 0xE30},   {0x1E00, 0x1EFF}, {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
    };
    return std::ranges::any_of(Runs, [letter](const auto& run) { return letter >= run.first && letter <= run.second; });
}

// Spends the room letter by letter and cuts before the first one that does not fit, so a text that
// fills the room exactly stays whole. With room 3, "ab中" goes 2, 1, -1 and keeps "ab". The mark is
// added on top of the room.
std::string Shortened(std::u32string_view letters, int room, bool (*isWide)(char32_t), const char* cutMark) {
    for (size_t kept = 0; kept < letters.size(); ++kept) {
        room -= isWide(letters[kept]) ? 2 : 1;
        if (room < 0) return ToUtf8(letters.substr(0, kept)) + cutMark;
    }
    return ToUtf8(letters);
}

}  // namespace

int GetStringLength(std::string_view text) {
    const std::u32string letters = ToUtf32(text);
    return static_cast<int>(std::ssize(letters) + std::ranges::count_if(letters, IsChinese));
}

std::string SubString(std::string_view text, int lenth) {
    return Shortened(ToUtf32(text), lenth, IsChinese, "...");
}

std::string NamePlayRestrict(std::string_view name, int count) {
    while (name.starts_with('\0') || name.starts_with('/')) name.remove_prefix(1);
    while (name.ends_with('\0') || name.ends_with('/')) name.remove_suffix(1);
    // Wider than IsChinese: kana, Hangul and accented letters take two places here too, but only
    // one in SubString.
    const auto isWide = [](char32_t letter) { return letter > U'~'; };
    return Shortened(ToUtf32(name), 2 * count, isWide, "..");
}

bool IsHasChineseWords(std::string_view text) {
    // In UTF-8 every byte of a character beyond ASCII is above 127. The bytes are taken as
    // unsigned because a plain char may be negative there.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; });
}

bool StringIsNull(std::string_view text) {
    return Trim(text).empty();
}

bool StringISSpecial(std::string_view text) {
    // An empty text is not special, while a space or a punctuation mark makes it so.
    return !std::ranges::all_of(ToUtf32(text), IsLetterOrDigit);
}

std::vector<int> String2Int(std::string value, char split, const std::vector<std::string>& remove) {
    // Removal happens before the split and in list order, so an earlier removal can join
    // characters into a text that a later one takes out.
    for (const std::string& unwanted : remove) {
        if (!unwanted.empty()) value = Replace(value, unwanted, "");
    }
    std::vector<int> numbers;
    for (const std::string& piece : Split(value, split)) {
        // Pieces that do not parse leave no gap: "1,x,3" split at ',' gives 1 and 3, so an index
        // here need not match the piece's place.
        if (const std::optional<int> number = TryParse<int>(piece)) numbers.push_back(*number);
    }
    return numbers;
}

uint32_t GetHexadecimalValue(std::string_view text) {
    uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be used up: "1FF" gives 511, but "1G" stops at the G and gives 0. On
    // overflow from_chars leaves the value untouched, so that gives 0 as well.
    return std::from_chars(text.data(), end, value, 16).ptr == end ? value : 0;
}

}  // namespace GameUtils

namespace RangeNick {
namespace {

constexpr std::string_view Alphabet = "*.?@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";

}  // namespace

std::string RangeANick(int mix, int max) {
    std::string nick;
    for (int left = Random::Range(mix, max); left > 0; --left) {
        nick += GetASCLL(Random::Range(0, static_cast<int>(Alphabet.size())));
    }
    return nick;
}

char GetASCLL(int draw) {
    // Draw 4 gives 'A'. A draw outside the alphabet throws, since at() checks the index.
    return Alphabet.at(draw);
}

}  // namespace RangeNick
