/*
 * Collects what the host feeds and plays it back once a frame. The `Feed` functions only queue
 * closures; `Deliver` clears the last frame's answers, then runs the queue in order, which updates
 * the one `State` that the queries read. Pointers and bound keys both become `Touch` objects,
 * which are pressed, moved and released alike. A text field that has the keyboard gets keys before
 * anything else does.
 */
#include "engine/ui/Input.h"

#include <map>
#include <set>

#include "engine/core/PerRun.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Touch.h"

namespace Engine::Input {
namespace {

/// Apart from the ids of the host's pointers.
constexpr int KeyPointer = -2;

struct State {
    std::vector<std::function<void()>> queue;
    // Held keys last until released or cancelled; the other three sets are emptied by each
    // `Deliver`. The names in them are lower case.
    std::set<std::string> heldKeys, pressedKeys, releasedKeys, claimedKeys;
    std::map<int, Touch> pointers;
    std::map<std::string, Touch> keyFingers;
    Ref<InputField> textTarget;
    Stage stage;
    Vector2 position;
    bool wasPointerPressed = false;
    bool isMultiTouch = true;
    bool bindsKeys = true;
};

State& TheState() {
    return PerRun<State>();
}

Touch& PointerOf(int pointerId) {
    // The id is both the map's key and the argument for a `Touch` made at first sight; later calls
    // find the same one.
    return TheState().pointers.try_emplace(pointerId, pointerId).first->second;
}

Vector2 CenterOf(const Node& node) {
    return Canvas::LocalToScreen(node, node.LocalRect().Center());
}

/// Of the uncovered control that names the key.
Ref<KeyBinding> BindingOf(const std::string& key) {
    Ref<KeyBinding> found;
    for (const Ref<KeyBinding>& binding : Scene::Root().GetComponentsInChildren<KeyBinding>()) {
        if (!binding->IsEnabled() || std::ranges::count(binding->keys, key, ToLower) == 0) continue;
        const Node& node = binding->GetNode();
        // The centre decides: if the hit there is outside this node, the key passes it by, while a
        // hit on a child counts as the control.
        if (const Ref<Node> hit = HitTest(CenterOf(node)); hit && hit->IsWithin(node)) found = binding;
    }
    return found;
}

void TellSelected(const std::string& key) {
    static const std::map<std::string, Vector2> Arrows{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    const Ref<Node> selected = Touch::Selected();
    const PointerEvent event{.delta = Arrows.contains(key) ? Arrows.at(key) : Vector2(), .selected = selected};
    if (Arrows.contains(key)) Touch::Send(selected, PointerAction::Move, event);
    if (key == "return") Touch::Send(selected, PointerAction::Submit, event);
    if (key == "escape") Touch::Send(selected, PointerAction::Cancel, event);
}

void LiftFinger(const std::string& key) {
    // Taken out of the map before the release, so that handlers it reaches find the finger gone,
    // and the loop below touches only the others.
    auto finger = TheState().keyFingers.extract(key);
    if (!finger) return;
    finger.mapped().Release(finger.mapped().Position());
    // Letting go of "left" while "right" is held must not stop the player.
    for (auto& [other, held] : TheState().keyFingers) held.Tremble();
}

void PressKey(const std::string& key) {
    State& state = TheState();
    const bool isRepeat = !state.heldKeys.insert(key).second;
    // The field gets repeats too, so holding a key goes on editing. Returning here keeps the key
    // out of `pressedKeys`, which is why `WasKeyPressed` and `WasKeyUnclaimed` do not report it.
    if (state.textTarget) return state.textTarget->PressKey(key);
    if (isRepeat) {
        // No finger lies quite still, and controls rely on that to hear again of one that stays down.
        if (state.keyFingers.contains(key)) state.keyFingers.at(key).Tremble();
        return;
    }

    state.pressedKeys.insert(key);
    TellSelected(key);
    const Ref<KeyBinding> binding = state.bindsKeys ? BindingOf(key) : nullptr;
    if (!binding) return;
    state.claimedKeys.insert(key);
    // Read before the press, whose handlers may destroy the binding.
    const bool taps = binding->taps;
    state.keyFingers.try_emplace(key, KeyPointer).first->second.Press(CenterOf(binding->GetNode()));
    if (taps) LiftFinger(key);
}

void ReleaseKey(const std::string& key) {
    State& state = TheState();
    // A key that `FeedCancel` has already dropped is not reported as released.
    if (state.heldKeys.erase(key) > 0) state.releasedKeys.insert(key);
    LiftFinger(key);
}

void ForEachFinger(void (Touch::*action)()) {
    for (auto& [id, touch] : TheState().pointers) (touch.*action)();
    for (auto& [key, touch] : TheState().keyFingers) (touch.*action)();
}

void Queue(std::function<void()> delivery) {
    TheState().queue.push_back(std::move(delivery));
}

}  // namespace

bool IsKeyHeld(std::string_view key) {
    return TheState().heldKeys.contains(ToLower(key));
}

bool WasKeyPressed(std::string_view key) {
    return TheState().pressedKeys.contains(ToLower(key));
}

bool WasKeyReleased(std::string_view key) {
    return TheState().releasedKeys.contains(ToLower(key));
}

bool WasKeyUnclaimed(std::string_view key) {
    return WasKeyPressed(key) && !TheState().claimedKeys.contains(ToLower(key));
}

Vector2 PointerPosition() {
    return TheState().position;
}

// Fingers made by keys do not count.
bool IsPointerHeld() {
    return std::ranges::any_of(TheState().pointers, [](const auto& entry) { return entry.second.IsDown(); });
}

bool WasPointerPressed() {
    return TheState().wasPointerPressed;
}

void SetMultiTouch(bool enabled) {
    TheState().isMultiTouch = enabled;
}

void SetKeyBindings(bool enabled) {
    TheState().bindsKeys = enabled;
}

// Walks the items from last to first, as later ones are drawn over earlier ones. The clip is
// tested in screen space, the graphic in its node's own.
Ref<Node> HitTest(Vector2 screen) {
    Stage& stage = TheState().stage;
    stage.Collect();
    for (auto item = stage.Items().rbegin(); item != stage.Items().rend(); ++item) {
        const Appearance& appearance = item->appearance;
        const auto* graphic = dynamic_cast<const Graphic*>(item->drawable);
        if (!graphic || !graphic->blocksPointer || !appearance.blocksPointer || appearance.canvasScale == 0) continue;
        if (appearance.clip && !appearance.clip->Contains(screen)) continue;
        // By the node's true place: a button that shrinks under the finger must not slip away from it.
        if (graphic->Covers(Canvas::ScreenToLocal(graphic->GetNode(), screen))) return graphic->GetNode();
    }
    return nullptr;
}

void FeedPointerDown(int pointerId, Vector2 screen) {
    Queue([=] {
        // Checked on delivery, after the events fed before it, so a finger lifted earlier in the
        // same frame no longer counts. A press moves the position and sets the flag only if no
        // pointer is held.
        if (!IsPointerHeld()) {
            TheState().position = screen;
            TheState().wasPointerPressed = true;
        } else if (!TheState().isMultiTouch) {
            return;
        }
        PointerOf(pointerId).Press(screen);
    });
}

void FeedPointerMove(int pointerId, Vector2 screen) {
    Queue([=] {
        // A pointer that is not down is followed only while no other is held.
        if (PointerOf(pointerId).IsDown() || !IsPointerHeld()) TheState().position = screen;
        PointerOf(pointerId).Move(screen);
    });
}

void FeedPointerUp(int pointerId, Vector2 screen) {
    Queue([=] {
        PointerOf(pointerId).Release(screen);
        // A finger's id is never seen again; the mouse goes on hovering.
        if (pointerId >= 0) TheState().pointers.erase(pointerId);
    });
}

void FeedScroll(Vector2 screen, Vector2 turn) {
    Queue([=] {
        const PointerEvent event{.position = screen, .delta = turn, .under = HitTest(screen)};
        Touch::Send(Touch::Receiver(event.under, PointerAction::Scroll), PointerAction::Scroll, event);
    });
}

void FeedKey(std::string key, bool down) {
    // Lowered once here, so the sets and maps can compare names exactly.
    Queue([key = ToLower(key), down] { down ? PressKey(key) : ReleaseKey(key); });
}

void FeedText(std::string text) {
    Queue([text = std::move(text)] {
        if (TheState().textTarget) TheState().textTarget->Type(text);
    });
}

void FeedComposition(std::string text) {
    Queue([text = std::move(text)] {
        if (TheState().textTarget) TheState().textTarget->Compose(text);
    });
}

void FeedCancel() {
    Queue([] {
        ForEachFinger(&Touch::Cancel);
        // Cleared after the cancel, which still needs the fingers. With `heldKeys` empty as well,
        // the next press of a key is new, not a repeat.
        TheState().keyFingers.clear();
        TheState().heldKeys.clear();
    });
}

std::optional<Rect> TextEntryArea() {
    if (!TheState().textTarget) return std::nullopt;
    const Node& node = TheState().textTarget->GetNode();
    return Rect{Canvas::LocalToScreen(node, node.LocalRect().min), Canvas::LocalToScreen(node, node.LocalRect().max)};
}

void SetTextTarget(Ref<InputField> field) {
    TheState().textTarget = std::move(field);
}

void Deliver() {
    State& state = TheState();
    state.pressedKeys.clear();
    state.releasedKeys.clear();
    state.claimedKeys.clear();
    state.wasPointerPressed = false;
    ForEachFinger(&Touch::LetGoOfHidden);
    // The queue is swapped out first: what a handler feeds meanwhile waits for the next frame, and
    // the list being walked does not change.
    for (const std::function<void()>& delivery : std::exchange(state.queue, {})) Guarded(delivery);
    // Sent after the queue, so it goes to whatever the new input has left selected.
    Touch::Send(Touch::Selected(), PointerAction::UpdateSelected, {.selected = Touch::Selected()});
}

}  // namespace Engine::Input
