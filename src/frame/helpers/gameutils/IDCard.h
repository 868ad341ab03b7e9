#pragma once

#include <map>
#include <string_view>

// The numbers of mainland China's resident ID cards (GB 11643).
namespace GameUtils {

bool CheckIDCard(std::string_view id);
bool CheckIDCard18(std::string_view id);
/// The older form, without the century and the check character.
bool CheckIDCard15(std::string_view id);

/// The regions, by the first two digits of a number.
const std::map<std::string_view, std::string_view>& getAreaCode();
bool isValidAreaCode(std::string_view code);
/// "19491231"
bool isValidDateOfBirth(std::string_view date);

}  // namespace GameUtils
