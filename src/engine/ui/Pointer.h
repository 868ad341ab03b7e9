#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Node;

enum class PointerAction {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
};

/// One finger, the mouse, or a key that stands for a finger. Points are screen points.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// Since the last event; for `Scroll` the wheel's turn, for `Move` the arrow key's direction.
    Vector2 delta;
    /// The node that took the press. A drag stays with it.
    Ref<Node> pressed;
    /// The node of the graphic that is under the pointer now.
    Ref<Node> under;
    /// The control that was pressed last.
    Ref<Node> selected;
};

/// A second base for components that take pointer events. An event goes to the nearest node, from the graphic that was
/// hit upwards, with a handler that wants it; all handlers that want it there get it, even if one disables the next.
class PointerHandler {
public:
    virtual bool Wants(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerEvent& event) = 0;

protected:
    ~PointerHandler() = default;
};

}  // namespace Engine
