#pragma once

#include "frame/patterns/Singletion.h"

/// Works out where a panel goes beside the control that it explains.
class UIToolTipData final : public MKBasic::Common::Singletion<UIToolTipData> {
public:
    /// `None` lets the room on the canvas decide.
    enum class EDirectionType { None, Top, Down, Left, Right };

    /// The anchored position for `window`, which hangs in `canvasRect`. The distance is for the fixed directions.
    Vector2 SetWindowPos(const Node& source, const Node& window, const Node& canvasRect,
                         EDirectionType type = EDirectionType::None, float directionDistance = 0) const;

    float hight = 768;
    float width = 1366;
    /// The gap between control and panel when no direction is given.
    Vector2 offce;

private:
    Vector2 FindRoom(Vector2 point, float sourceWidth, Vector2 windowSize) const;
};
