#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The names of an enumeration's values. `ENUM_NAMES` makes one.
class EnumTable {
public:
    template <class Enum>
    EnumTable(std::string_view nameList, std::initializer_list<Enum> list) : names(SplitNames(nameList)) {
        for (Enum value : list) values.push_back(static_cast<long long>(value));
    }

    /// The number, for a value that has no name.
    std::string NameOf(long long value) const;
    /// Ignores case, hyphens and underscores.
    std::optional<long long> ValueOf(std::string_view name) const;

private:
    static std::vector<std::string> SplitNames(std::string_view nameList);

    std::vector<std::string> names;
    std::vector<long long> values;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return NamesOf(value).NameOf(static_cast<long long>(value));
}

template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view name) {
    const std::optional<long long> value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Engine

/// Gives an enumeration its names, for content and `NameOf`. Write it after the enumeration, in the same namespace.
#define ENUM_NAMES(Enum, ...)                                                \
    [[maybe_unused]] inline const ::Engine::EnumTable& NamesOf(Enum) {       \
        using enum Enum;                                                     \
        static const ::Engine::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                        \
    }
