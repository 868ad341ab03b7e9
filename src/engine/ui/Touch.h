#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

/// Follows one finger from node to node, and sends the events of its press, drag and release.
class Touch {
public:
    explicit Touch(int pointerId) { event.pointerId = pointerId; }

    /// The nearest node, from `start` upwards, with a handler that wants the action.
    static Ref<Node> Receiver(Ref<Node> start, PointerAction action);
    static void Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event);
    /// The control that was pressed last.
    static Ref<Node> Selected();

    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    /// Lets go without a click.
    void Cancel();
    /// Reminds the pressed node that this finger is still on it, as the tremor of a real one would.
    void Tremble();
    /// A control that is hidden under the finger must not stay pressed.
    void LetGoOfHidden();

    bool IsDown() const { return isDown; }
    Vector2 Position() const { return event.position; }

private:
    void Locate(Vector2 screen);
    void BeginDrag();
    void Select(const Ref<Node>& node);

    PointerEvent event;
    Ref<Node> hovered;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool isDown = false;
    bool isDragging = false;
};

}  // namespace Engine
