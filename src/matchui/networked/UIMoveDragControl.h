#pragma once

#include "matchui/controls/MovePad.h"

namespace Kestova {

class UIGame;

/// The move pad, which sets the screen's move key.
class UIMoveDragControl final : public MovePad {
public:
    void InitData(UIGame& screen);
    void OnMoveDrag(Node& button, const PointerEvent& event) override;

    Ref<UIGame> UIgame;

private:
    void Report(EDirection direction) override;
};

}  // namespace Kestova
