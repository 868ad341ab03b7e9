#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Failure.h"

// Text is UTF-8 throughout. Nothing here looks at the locale.
namespace Engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Malformed sequences become U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

/// False for text that shows nothing at all, or holds characters that draw nothing or turn the writing's direction
/// (zero-width spaces and joiners, direction marks and overrides, fillers, controls): what a name must not do.
bool IsShownAsWritten(std::string_view text);

std::string ReadableName(const std::type_info& type);

/// The whole text, apart from white space around it, must be one finite number.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    const std::optional<Number> number = TryParse<Number>(text);
    if (!number) Fail("\"{}\" is not a {}", text, std::is_integral_v<Number> ? "whole number" : "number");
    return *number;
}

}  // namespace Engine
