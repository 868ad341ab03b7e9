#pragma once

#include <string_view>

namespace MKBasic::UI {

/// The toast's template, which the window manager opens itself.
inline constexpr std::string_view ToastPath = "Assets/Resources/UISimpleMsg.prefab";

}  // namespace MKBasic::UI
