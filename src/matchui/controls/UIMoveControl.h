#pragma once

#include "data/GameEnums.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Kestova {

/// A joystick that appears under a finger on the left half of the screen, and reports left or right.
class UIMoveControl final : public Object {
public:
    void Fields(auto& field) {
        field("Canvas", Canvas);
        field("touchRange", touchRange);
        field("hangBJ", hangBJ);
        field("handRect", handRect);
        field("PositionRange", PositionRange);
        field("minJudgeDistance", minJudgeDistance);
    }

    void InitData();
    void OnBeginDrag(Node& area, const PointerEvent& event);
    void OnDrag(Node& area, const PointerEvent& event);
    void OnEndDrag();

    /// The base's parent.
    Ref<Node> Canvas;
    Ref<Image> touchRange;
    /// The base and its knob.
    Ref<Node> hangBJ, handRect;
    /// The knob's furthest offset and its dead zone, in pixels.
    float PositionRange = 80;
    float minJudgeDistance = 1;
    EDirection angle = EDirection::None;
    Vector2 BeginDragPos;
    Vector2 initPos;
    bool isDrag = false;
    Event<EDirection> OnUIMoveControl;
};

}  // namespace Kestova

namespace EXName {
using UIMoveControl = Kestova::UIMoveControl;
}
