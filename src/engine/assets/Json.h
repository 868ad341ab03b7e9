#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

namespace Engine {

/// A JSON value. Members keep their order.
struct Json {
    struct Member;
    using List = std::vector<Json>;
    using Members = std::vector<Member>;

    /// Malformed text is a `Failure`.
    static Json Parse(std::string_view text);
    std::string ToText() const;

    /// A value of another kind is a `Failure`.
    template <class Kind>
    const Kind& As() const {
        if (!std::holds_alternative<Kind>(value)) Fail("a JSON value is of the wrong kind");
        return std::get<Kind>(value);
    }

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, List, Members> value;
};

struct Json::Member {
    std::string name;
    Json value;
};

/// A record by its `Fields`, or a list, text, flag, number, enumeration or ready `Json`.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (Record<T>) {
        Json::Members members;
        auto add = [&](std::string_view name, const auto& field, const auto&...) {
            members.push_back({std::string(name), ToJson(field)});
        };
        const_cast<T&>(value).Fields(add);
        return {std::move(members)};
    } else if constexpr (IsList<T>) {
        Json::List list;
        for (const auto& item : value) list.push_back(ToJson(item));
        return {std::move(list)};
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return {value};
    } else if constexpr (std::is_floating_point_v<T>) {
        // By way of its shortest text, so that 1.23f is not written as 1.2300000190734863.
        return {TryParse<double>(fmt::format("{}", value)).value_or(0)};
    } else {
        return {static_cast<int64_t>(value)};
    }
}

/// What is absent or null keeps its value, and members that the record does not list are ignored.
template <class T>
void FromJson(const Json& json, T& value) {
    if (std::holds_alternative<std::nullptr_t>(json.value)) return;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (Record<T>) {
        auto fill = [&](std::string_view name, auto& field, const auto&...) {
            for (const Json::Member& member : json.As<Json::Members>()) {
                if (member.name == name) FromJson(member.value, field);
            }
        };
        value.Fields(fill);
    } else if constexpr (IsList<T>) {
        value.clear();
        for (const Json& item : json.As<Json::List>()) FromJson(item, value.emplace_back());
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        value = json.As<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        const bool isWhole = std::holds_alternative<int64_t>(json.value);
        value = isWhole ? static_cast<T>(json.As<int64_t>()) : static_cast<T>(json.As<double>());
        if (!std::isfinite(value)) Fail("a JSON number is out of range");
    } else {
        value = static_cast<T>(json.As<int64_t>());
        if (static_cast<int64_t>(value) != json.As<int64_t>()) Fail("{} is out of range", json.As<int64_t>());
    }
}

}  // namespace Engine
