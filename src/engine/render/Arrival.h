#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// Keeps a window that has just been made out of sight, with its tweens still, until the pictures that it shows are
/// decoded on other threads and loaded, or for a few frames at most. Decoded in the frame that first draws it, they
/// would hold that frame up by as much as the frame itself takes. The window's own work goes on, and it takes taps as
/// before.
///
/// A window that takes the place of one that has just gone would leave the screen empty meanwhile, or with only what
/// lies beside it, such as a screen's backdrop: so the screen keeps the last frame that was drawn, and all that the
/// next one shows is loaded as the window's pictures are.
class Arrival final : public Visual {
public:
    /// Does nothing where nothing is drawn.
    static void Hold(Node& root, bool keepsLastPicture = false);
    /// Whether a window that takes another's place waits to be shown, so that the frame is not drawn.
    static bool KeepsLastPicture();
    /// For the renderer, after each frame's uploads: whether it holds all that the waiting windows showed.
    static void NoteLoaded(bool isAllHeld);

    void Affect(Appearance& appearance, int treePosition) const override;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Show();
    void StartKeeping();
    /// Once only.
    void StopKeeping();

    /// The first frame that built a picture with it, so that the renderer's word on it is not one of an earlier frame.
    mutable int64_t firstBuilt = -1;
    int frames = 0;
    bool isShown = false;
    bool keepsLastPicture = false;
};

}  // namespace Engine
