/*
 * Joins the shared pad to the local match by raising each reported direction as `OnUIMoveControl`,
 * to which `UIGame` subscribes.
 */
#pragma once

#include "matchui/controls/MovePad.h"

namespace EXName {

class UIGame;

/// The local match's move pad.
class UIMoveDragControl final : public Kestova::MovePad {
public:
    void InitData(UIGame& screen);
    void OnMoveDrag(Node& button, const PointerEvent& event) override;

    Ref<UIGame> UIgame;
    Event<Kestova::EDirection> OnUIMoveControl;

private:
    void Report(Kestova::EDirection direction) override { OnUIMoveControl(direction); }
};

}  // namespace EXName
