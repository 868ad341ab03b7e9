#include "engine/render/Arrival.h"

#include "engine/anim/Tween.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// A tap whose window takes longer than this to appear is felt to go unanswered. What is not loaded by then is loaded
/// in the frame that shows it, taking over what was decoded in the background.
constexpr int MostFramesOutOfSight = 6;

/// What the renderer said after its last frame.
struct Loaded {
    int64_t frame = -2;
    bool isAllHeld = false;
};

bool IsDrawing() {
    return PerRun<Loaded>().frame + 1 >= Time::FrameCount();
}

}  // namespace

void Arrival::Hold(Node& root) {
    if (!IsDrawing() || root.GetComponent<Arrival>()) return;
    root.AddComponent<Arrival>();
    Tweens::Hold(root);
}

void Arrival::NoteLoaded(bool isAllHeld) {
    PerRun<Loaded>() = {Time::FrameCount(), isAllHeld};
}

void Arrival::Affect(Appearance& appearance, int) const {
    if (isShown) return;
    appearance.isArriving = true;
    if (firstBuilt < 0) firstBuilt = Time::FrameCount();
}

// What the renderer held after the last frame is known in this one, before anything is drawn.
void Arrival::OnFrame() {
    if (isShown) return;
    const Loaded& loaded = PerRun<Loaded>();
    const bool isLoaded = firstBuilt >= 0 && loaded.frame >= firstBuilt && loaded.isAllHeld;
    if (isLoaded || ++frames > MostFramesOutOfSight || !IsDrawing()) Show();
}

void Arrival::OnDisable() {
    Show();
}

void Arrival::Show() {
    if (std::exchange(isShown, true)) return;
    Tweens::LetGo(GetNode());
    DestroyComponent();
}

}  // namespace Engine
