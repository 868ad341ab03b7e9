/*
 * Judges a press or drag by the node now under the finger, and reports that button's direction, or
 * a stop if it is neither button.
 */
#include "matchui/controls/UIMoveDragControl.h"

#include "matchui/UIGame.h"

namespace EXName {

using Kestova::EDirection;

void UIMoveDragControl::InitData(UIGame& screen) {
    UIgame = screen;
    Listen();
}

void UIMoveDragControl::OnMoveDrag(Node&, const PointerEvent& event) {
    const EDirection direction = event.selected && event.under ? SendEvent(event.under->Name()) : EDirection::None;
    if (direction == EDirection::None) return OnStopMove();
    Report(direction);
}

}  // namespace EXName
