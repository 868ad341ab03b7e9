/*
 * Keeps a value within its range and shows it through the anchors of fill and handle. Pointer
 * input goes through SetValue, which leaves the clamping and drawing to SetValueSilently and then
 * raises onChange if the clamped value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueSilently(newValue);
    if (value != previous) onChange(value);
}

void Slider::SetValueSilently(float newValue) {
    value = std::isnan(newValue) ? min : Clamp(newValue, min, max);
    const float share = max > min ? (value - min) / (max - min) : 0;
    // Reversed, the fill grows from the right: 3 out of 0 to 10 puts the mark at 0.7 and the fill
    // from 0.7 to 1.
    const float mark = reversed ? 1 - share : share;
    if (fill) fill->SetAnchors({reversed ? mark : 0, 0}, {reversed ? 1 : mark, 1});
    if (handle) handle->SetAnchors({mark, handle->AnchorMin().y}, {mark, handle->AnchorMax().y});
}

// A mere bar leaves the pointer to whatever it lies on.
bool Slider::Wants(PointerAction action) const {
    return interactable && (action == PointerAction::Drag || Control::Wants(action));
}

void Slider::OnPointer(PointerAction action, const PointerEvent& event) {
    if ((action != PointerAction::Down && action != PointerAction::Drag) || !IsInteractable()) return;
    // Anchors are shares of the parent's rectangle, so the pointer is measured against that same
    // parent.
    const Node& track = handle ? *handle->Parent() : fill ? *fill->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const float share = (Canvas::ScreenToLocal(track, event.position).x - rect.min.x) / rect.Width();
    SetValue(Lerp(min, max, reversed ? 1 - share : share));
}

}  // namespace Engine
