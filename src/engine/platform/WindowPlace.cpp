/*
 * Chooses where the window opens, and turns that place into text and back. A remembered place
 * counts only if some screen holds its handle; otherwise the main screen decides. Both ways end in
 * the same size limits, and nothing here touches a real window or keeps any state.
 */
#include "engine/platform/WindowPlace.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

/// The interface's reference canvas, which the window shows at its own size where the screen allows.
constexpr glm::ivec2 ReferenceSize{1366, 768};
/// What the window leaves of the screen around it, so that its frame and the desktop's panels stay in sight.
constexpr float ScreenShare = 0.9f;

// The far edges are left out, so of two screens side by side only one holds a point on their
// border.
bool Contains(const DesktopArea& area, glm::ivec2 point) {
    const glm::ivec2 end = area.corner + area.size;
    return point.x >= area.corner.x && point.y >= area.corner.y && point.x < end.x && point.y < end.y;
}

// The room is applied after the minimum and so wins: 500 by 300 becomes 640 by 360 on a large
// screen, but 600 by 300 where that is all the room.
glm::ivec2 FitSize(glm::ivec2 size, glm::ivec2 room) {
    return glm::max(glm::min(glm::max(size, SmallestWindow), room), glm::ivec2(1));
}

DesktopArea Centred(glm::ivec2 size, const DesktopArea& screen) {
    return {screen.corner + (screen.size - size) / 2, size};
}

}  // namespace

std::string DesktopArea::ToText() const {
    return fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y);
}

std::optional<DesktopArea> DesktopArea::FromText(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != 4) return std::nullopt;
    std::array<int, 4> numbers{};
    for (size_t index = 0; index < words.size(); ++index) {
        const std::optional<int> number = TryParse<int>(words[index]);
        if (!number) return std::nullopt;
        numbers[index] = *number;
    }
    // Only the size must be positive: a corner is negative on a screen left of or above the main
    // one.
    if (numbers[2] < 1 || numbers[3] < 1) return std::nullopt;
    return DesktopArea{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

DesktopArea PlaceWindow(const std::vector<DesktopArea>& screens, const std::optional<DesktopArea>& remembered) {
    if (screens.empty()) return {{}, ReferenceSize};
    if (remembered) {
        const glm::ivec2 handle = remembered->corner + glm::ivec2(remembered->size.x / 2, 0);
        for (const DesktopArea& screen : screens) {
            if (!Contains(screen, handle)) continue;
            const glm::ivec2 size = FitSize(remembered->size, screen.size);
            // Fitting the size first keeps the upper bound from falling below the lower. A window
            // 1366 wide at 800, on a screen from 0 to 1920, moves to 554.
            return {glm::clamp(remembered->corner, screen.corner, screen.corner + screen.size - size), size};
        }
    }
    const DesktopArea& screen = screens.front();
    const glm::vec2 room = glm::vec2(screen.size) * ScreenShare;
    // Never enlarges. A screen of 1366 by 768 gives 0.9, hence 1229 by 691 at (68, 38).
    const float scale = std::min({1.0f, room.x / ReferenceSize.x, room.y / ReferenceSize.y});
    return Centred(FitSize(glm::ivec2(glm::vec2(ReferenceSize) * scale), screen.size), screen);
}

}  // namespace Engine
