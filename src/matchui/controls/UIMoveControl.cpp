/*
 * Moves a joystick's base to where the finger went down, lets the knob follow sideways, and
 * reports a direction on each drag. `isDrag` links the three handlers: a drag that did not begin
 * on the left half is ignored until the next one begins.
 */
#include "matchui/controls/UIMoveControl.h"

#include "engine/render/Camera.h"
#include "frame/helpers/Util.h"
#include "frame/widgets/UIEventListener.h"

namespace Kestova {

void UIMoveControl::InitData() {
    UIEventListener& listener = UIEventListener::Get(touchRange->GetNode());
    listener.onBeginDrag = {this, &UIMoveControl::OnBeginDrag};
    listener.onDrag = {this, &UIMoveControl::OnDrag};
    listener.onEndDrag = {this, &UIMoveControl::OnEndDrag};
    initPos = hangBJ->AnchoredPosition();
}

void UIMoveControl::OnBeginDrag(Node&, const PointerEvent& event) {
    if (event.position.x > std::floor(Screen::Size().x / 2)) return;
    hangBJ->SetLocalPosition({Util::ScreenToCanvas(event.pressPosition, *Canvas), 0});
    BeginDragPos = event.pressPosition;
    isDrag = true;
}

void UIMoveControl::OnDrag(Node&, const PointerEvent& event) {
    if (!isDrag) return;
    Vector2 offset = event.position - BeginDragPos;
    const float distance = glm::length(offset);
    // With a range of 80, an offset of (120, 90) is 150 long and shrinks to (64, 48); the knob
    // then moves by 64, as its height is dropped.
    if (distance > PositionRange) offset *= PositionRange / distance;

    const Vector2 knob = BeginDragPos + Vector2(offset.x, 0);
    handRect->SetLocalPosition({Util::ScreenToCanvas(knob, *hangBJ), 0});
    angle = distance < minJudgeDistance ? EDirection::None : Util::GetDirection(BeginDragPos, knob);
    OnUIMoveControl(angle);
}

void UIMoveControl::OnEndDrag() {
    isDrag = false;
    hangBJ->SetAnchoredPosition(initPos);
    handRect->SetLocalPosition({});
    OnUIMoveControl(EDirection::None);
}

}  // namespace Kestova
