#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Measuring, shortening and checking what players type.
namespace GameUtils {

/// The width of a text, where a Chinese character counts 2 and any other 1.
int GetStringLength(std::string_view text);
/// Cuts it to that width, and marks the cut with "...".
std::string SubString(std::string_view text, int lenth);
/// Cuts a name to the room of `count` wide characters, and marks the cut with "..".
std::string NamePlayRestrict(std::string_view name, int count);

/// True of any character beyond ASCII.
bool IsHasChineseWords(std::string_view text);
bool StringIsNull(std::string_view text);
/// Whether it holds anything but letters and digits.
bool StringISSpecial(std::string_view text);

/// Takes out the texts of `remove`, and gives those pieces of the rest that are numbers.
std::vector<int> String2Int(std::string value, char split, const std::vector<std::string>& remove = {});
/// 0 for a text that is not hexadecimal digits.
uint32_t GetHexadecimalValue(std::string_view text);

}  // namespace GameUtils

namespace RangeNick {

/// Random characters, from `mix` up to, but not including, `max` of them.
std::string RangeANick(int mix, int max);
/// The character for a draw from 0 to 54.
char GetASCLL(int draw);

}  // namespace RangeNick
