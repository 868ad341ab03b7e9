#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Below this the interface's text would be too small to read, unless the screen itself is smaller.
inline constexpr glm::ivec2 SmallestWindow{640, 360};

/// A rectangle of the desktop, in its points, from the upper left corner.
struct DesktopArea {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool operator==(const DesktopArea&) const = default;

    /// "x y width height", as the window's place is remembered.
    std::string ToText() const;
    /// Nothing for a text that is not such an area.
    static std::optional<DesktopArea> FromText(std::string_view text);
};

/// Where the desktop's window opens. `screens` are the parts of the displays that windows may take, the main one
/// first. A remembered place is kept where the middle of its top edge, by which it is dragged, still lies on a screen,
/// and is moved and shrunk to fit that one. Otherwise the window takes the reference size, shrunk to fit the main
/// screen with a margin, in the middle of it.
DesktopArea PlaceWindow(const std::vector<DesktopArea>& screens, const std::optional<DesktopArea>& remembered);

}  // namespace Engine
