#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class InputField;

/// Keys and pointers. Keys go by name, in any case: "A", "Left", "Space", "Escape", "Return", "F1".
namespace Input {

bool IsKeyHeld(std::string_view key);
/// In this frame.
bool WasKeyPressed(std::string_view key);
bool WasKeyReleased(std::string_view key);
/// Pressed in this frame, and taken neither by a text field nor by a control that names the key.
bool WasKeyUnclaimed(std::string_view key);

/// The first finger, or the mouse.
Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();

/// While it is off, a second finger is ignored.
void SetMultiTouch(bool enabled);
/// While it is off, `KeyBinding`s do nothing.
void SetKeyBindings(bool enabled);

/// The node of the frontmost graphic that blocks the pointer at a screen point.
Ref<Node> HitTest(Vector2 screen);

// From the host. What it feeds is queued, and delivered in order at the start of the next frame.
void FeedPointerDown(int pointerId, Vector2 screen);
void FeedPointerMove(int pointerId, Vector2 screen);
void FeedPointerUp(int pointerId, Vector2 screen);
void FeedScroll(Vector2 screen, Vector2 turn);
void FeedKey(std::string key, bool down);
void FeedText(std::string text);
/// What an input method has composed but not yet committed.
void FeedComposition(std::string text);
/// Lifts every finger and key without a click, as when the window loses the focus.
void FeedCancel();
/// The screen rectangle of the field that is taking text, if one is.
std::optional<Rect> TextEntryArea();

/// For the frame loop.
void Deliver();

/// Gives a field the keyboard, or with none takes it away.
void SetTextTarget(Ref<InputField> field);

}  // namespace Input

/// Makes holding one of the keys a finger on this node, as long as nothing covers it. Of several such nodes, the last
/// in the tree gets it.
class KeyBinding final : public Component {
public:
    void Fields(auto& field) {
        field("keys", keys);
        field("taps", taps);
    }

    std::vector<std::string> keys;
    /// Pressing the key is a whole tap, for a control whose click must not wait for the key to come up.
    bool taps = false;
};

}  // namespace Engine
