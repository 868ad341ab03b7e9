#pragma once

#include <memory>
#include <string>

#include "engine/platform/WindowPlace.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Runtime;

struct WindowOptions {
    std::string title;
    /// A sprite's path.
    std::string icon;
    /// Draws into memory, for tools that need no display.
    bool isOffscreen = false;
    /// Shows each frame when the display is next refreshed, so that no frame is torn or drawn for nothing. Tools that
    /// time their frames leave it off.
    bool waitsForTheDisplay = false;
    /// Where it lay when it was last closed, if anywhere.
    std::optional<DesktopArea> remembered;
};

/// The desktop's side of a run: it shows the frames, and feeds what the player does to `Input`.
class Window {
public:
    /// Opens where it fits the display, or offscreen at the `Screen`'s size. No display is a `Failure`. F11 switches
    /// it to the whole screen and back.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// False once the player has closed the window.
    bool ReadEvents(Runtime& runtime);
    /// Returns the number of draw calls. A list that keeps the last picture leaves the screen as it is.
    int Show(const DrawList& list);
    Bitmap Capture(const DrawList& list);
    /// Where it lies, or lay before it took the whole screen: to be remembered.
    DesktopArea Place() const;

private:
    class Backend;

    std::unique_ptr<Backend> backend;
};

}  // namespace Engine
