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

/// The windows that wait to be shown in the place of others.
struct Keeping {
    int windows = 0;
};

bool IsDrawing() {
    return PerRun<Loaded>().frame + 1 >= Time::FrameCount();
}

}  // namespace

void Arrival::Hold(Node& root, bool keepsLastPicture) {
    if (!IsDrawing() || root.GetComponent<Arrival>()) return;
    const Ref<Arrival> arrival = root.AddComponent<Arrival>();
    // Only a window that is seen stands in another's place. One made hidden, as one kept for later, would keep the
    // screen as it was for as long as it stayed hidden, since it counts its frames only while it runs.
    if (keepsLastPicture && arrival->IsActiveAndEnabled()) arrival->StartKeeping();
    Tweens::Hold(root);
}

bool Arrival::KeepsLastPicture() {
    return PerRun<Keeping>().windows > 0;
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

void Arrival::OnDestroy() {
    StopKeeping();
}

void Arrival::Show() {
    if (std::exchange(isShown, true)) return;
    StopKeeping();
    Tweens::LetGo(GetNode());
    DestroyComponent();
}

void Arrival::StartKeeping() {
    if (!std::exchange(keepsLastPicture, true)) ++PerRun<Keeping>().windows;
}

void Arrival::StopKeeping() {
    if (std::exchange(keepsLastPicture, false)) --PerRun<Keeping>().windows;
}

}  // namespace Engine
