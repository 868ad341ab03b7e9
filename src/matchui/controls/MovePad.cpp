/*
 * Turns touches on two buttons into a direction and paints the pressed one. Press and drag share
 * the handler `OnMoveDrag`, so a finger that slides across is judged anew, and a release clears
 * both buttons and reports `None`.
 */
#include "matchui/controls/MovePad.h"

#include "frame/widgets/UIEventListener.h"

namespace Kestova {
namespace {

constexpr float DimmedAlpha = 0.65f;

void Paint(const Button& button, Color color) {
    button.GetNode().GetComponent<Image>()->color = color;
}

}  // namespace

void MovePad::Listen() {
    for (const Ref<Button>& button : {LeftImage, RighImage}) {
        UIEventListener& listener = UIEventListener::Get(button->GetNode());
        listener.onPointerDown = listener.onDrag = {this, &MovePad::OnMoveDrag};
        listener.onPointerUp = {this, &MovePad::OnStopMove};
    }
}

EDirection MovePad::SendEvent(std::string_view name) {
    const bool isLeft = name == LeftImage->GetNode().Name();
    // An unknown name leaves the colours alone; the caller has to clear them with `OnStopMove`.
    if (!isLeft && name != RighImage->GetNode().Name()) return EDirection::None;
    SetButtonState(*LeftImage, isLeft);
    SetButtonState(*RighImage, !isLeft);
    return isLeft ? EDirection::Left : EDirection::Right;
}

void MovePad::OnStopMove() {
    SetButtonState(*LeftImage, false);
    SetButtonState(*RighImage, false);
    Report(EDirection::None);
}

void MovePad::SetButtonState(const Button& button, bool pressed) const {
    // On a dimmed pad a release would otherwise paint full white over the dimming.
    if (Interactable) Paint(button, pressed ? BtDownState : White);
}

void MovePad::SetInteractable(bool active) {
    Interactable = active;
    for (const Ref<Button>& button : {LeftImage, RighImage}) Paint(*button, White.WithAlpha(active ? 1 : DimmedAlpha));
}

}  // namespace Kestova
