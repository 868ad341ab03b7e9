#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

/// Turns the pointer events of its node into call-backs, one per event.
class UIEventListener final : public Component, public PointerHandler {
public:
    /// What `onPress` is told.
    enum PressState { Pressed = 1, Held = 2, Released = 3 };

    using VoidDelegate = Callback<Node&, const PointerEvent&>;
    using IntDelegate = Callback<int>;

    /// The node's listener, added when it has none.
    static UIEventListener& Get(Node& node) { return *node.GetOrAddComponent<UIEventListener>(); }

    /// It takes every event, so none passes on to a scroll view or button above it.
    bool Wants(PointerAction) const override { return true; }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    VoidDelegate onBeginDrag;
    VoidDelegate onCancel;
    VoidDelegate onDeSelect;
    VoidDelegate onDrag;
    VoidDelegate onDrop;
    VoidDelegate onEndDrag;
    VoidDelegate onInitializePotentiaDrag;
    VoidDelegate onMove;
    VoidDelegate onPointerClick;
    VoidDelegate onPointerDown;
    VoidDelegate onPointerEnter;
    VoidDelegate onPointerExit;
    VoidDelegate onPointerUp;
    VoidDelegate onScroll;
    VoidDelegate onSelect;
    VoidDelegate onSubmit;
    VoidDelegate onUpdateSelect;
    /// Also called with `Held` on every frame of the press.
    IntDelegate onPress;
    bool isPress = false;

private:
    void OnFrame() override;
    void OnDisable() override { isPress = false; }

    const VoidDelegate& SlotOf(PointerAction action) const;
};
