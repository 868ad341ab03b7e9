/*
 * Passes each pointer event to the callback for its action, then reports presses and releases
 * through onPress as well. Between the two, isPress makes OnFrame report Held on every frame.
 */
#include "frame/widgets/UIEventListener.h"

void UIEventListener::OnPointer(PointerAction action, const PointerEvent& event) {
    SlotOf(action)(GetNode(), event);
    if (action != PointerAction::Down && action != PointerAction::Up) return;
    onPress(action == PointerAction::Down ? Pressed : Released);
    // Set after the callbacks, which may have disabled this listener. OnDisable has cleared the
    // flag by then, and setting it regardless would bring Held reports for a finished press once
    // the listener is enabled again.
    isPress = action == PointerAction::Down && IsActiveAndEnabled();
}

void UIEventListener::OnFrame() {
    if (isPress) onPress(Held);
}

const UIEventListener::VoidDelegate& UIEventListener::SlotOf(PointerAction action) const {
    switch (action) {
        case PointerAction::Enter: return onPointerEnter;
        case PointerAction::Exit: return onPointerExit;
        case PointerAction::Down: return onPointerDown;
        case PointerAction::Up: return onPointerUp;
        case PointerAction::Click: return onPointerClick;
        case PointerAction::PotentialDrag: return onInitializePotentiaDrag;
        case PointerAction::BeginDrag: return onBeginDrag;
        case PointerAction::Drag: return onDrag;
        case PointerAction::EndDrag: return onEndDrag;
        case PointerAction::Drop: return onDrop;
        case PointerAction::Scroll: return onScroll;
        case PointerAction::Select: return onSelect;
        case PointerAction::Deselect: return onDeSelect;
        case PointerAction::UpdateSelected: return onUpdateSelect;
        case PointerAction::Move: return onMove;
        case PointerAction::Submit: return onSubmit;
        // Leaves the switch for the return below it, so a value outside the enum also ends at
        // onCancel.
        case PointerAction::Cancel: break;
    }
    return onCancel;
}
