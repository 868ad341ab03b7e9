#pragma once

#include <string_view>

/// What the program calls itself.
namespace Application {

inline constexpr std::string_view Identifier = "org.kestova.game";
inline constexpr std::string_view Version = "1.0.0";

}  // namespace Application
