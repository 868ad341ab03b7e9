/*
 * Translates touches on the move pad into the screen's move key, with MoveUp as the released
 * state.
 */
#include "matchui/networked/UIMoveDragControl.h"

#include "matchui/networked/UIGame.h"

namespace Kestova {

using OnlineGame::Define::EKeyStatus;

void UIMoveDragControl::InitData(UIGame& screen) {
    // Set before listening, because every report goes through it.
    UIgame = screen;
    Listen();
}

void UIMoveDragControl::OnMoveDrag(Node&, const PointerEvent& event) {
    const Ref<Node> touched = event.under ? event.under : event.selected;
    const EDirection direction = touched ? SendEvent(touched->Name()) : EDirection::None;
    // Sliding off the direction buttons stops the move, just as lifting the finger does.
    if (direction == EDirection::None) return OnStopMove();
    Report(direction);
}

void UIMoveDragControl::Report(EDirection direction) {
    if (direction == EDirection::None) return UIgame->SetMoveKey(EKeyStatus::MoveUp);
    UIgame->SetMoveKey(direction == EDirection::Left ? EKeyStatus::LeftDown : EKeyStatus::RightDown);
}

}  // namespace Kestova
