/*
 * Looks up enumeration names and values by linear search through two parallel lists, in which
 * equal indexes belong together.
 */
#include "engine/core/EnumNames.h"

#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::string Plain(std::string_view name) {
    std::string plain = ToLower(name);
    std::erase_if(plain, [](char letter) { return letter == '-' || letter == '_'; });
    return plain;
}

}  // namespace

std::string EnumTable::NameOf(long long value) const {
    for (size_t index = 0; index < values.size(); ++index) {
        // Of several names for one value, the first listed wins.
        if (values[index] == value) return names[index];
    }
    return std::to_string(value);
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    const std::string wanted = Plain(Trim(name));
    for (size_t index = 0; index < names.size(); ++index) {
        // Both sides are reduced alike, so "top-left" finds TopLeft.
        if (Plain(names[index]) == wanted) return values[index];
    }
    return std::nullopt;
}

std::vector<std::string> EnumTable::SplitNames(std::string_view nameList) {
    // The macro's text arrives as "A, B".
    return Words(Replace(nameList, ",", " "));
}

}  // namespace Engine
