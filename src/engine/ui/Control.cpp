/*
 * Turns pointer events into a count of fingers on the control, and that count into a look when
 * `Affect` is asked for it. `Button` passes its events through the same counting and adds the
 * click.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace Engine {

bool Control::IsInteractable() const {
    // Starts at the control's own node, so a group there counts too.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool value) {
    interactable = value;
}

bool Control::Wants(PointerAction action) const {
    using enum PointerAction;
    return action == Down || action == Up || action == Click || action == Select || action == Deselect;
}

void Control::OnPointer(PointerAction action, const PointerEvent&) {
    if (action == PointerAction::Down && IsInteractable()) ++presses;
    // Counted down even if the control was disabled during the press, or it would stay pressed.
    if (action == PointerAction::Up && presses > 0) --presses;
}

void Control::Affect(Appearance& appearance, int) const {
    if (interactable && presses == 0) return;
    if (const Asset<Sprite>& look = interactable ? pressedSprite : disabledSprite) {
        appearance.swapped = image ? image : GetNode().GetComponent<Image>();
        appearance.swappedSprite = look.get();
    }
    if (!interactable) {
        appearance.grey |= !disabledSprite;
        return;
    }
    // Keeps the centre in place: with a centre at 50 and a scale of 0.94 the shift is 3, and 47 +
    // 3 is 50.
    const Vector2 shift = GetNode().LocalRect().Center() * (1 - pressedScale);
    appearance.placement = appearance.placement * Placement{{pressedScale, 0}, {0, pressedScale}, {shift, 0}};
}

void Button::OnPointer(PointerAction action, const PointerEvent& event) {
    Control::OnPointer(action, event);
    if (action == PointerAction::Up) wasInteractable = IsInteractable();
    if (action != PointerAction::Click || !wasInteractable) return;
    SendAll(calls);
    onClick();
}

}  // namespace Engine
