#pragma once

#include "engine/Engine.h"
#include "engine/fixed/Fix64Vector2.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// A rectangle of the networked court: where one chair can smash, or the net.
class UIAreaDetectionTool final : public Component {
public:
    void Fields(auto& field) {
        field("Chair", Chair);
        field("yMax", yMax);
        field("yMin", yMin);
        field("xMax", xMax);
        field("xMin", xMin);
    }

    /// Takes the bounds over into fixed point.
    void Init() {
        fsYmax = FixedPoint(yMax);
        fsYmin = FixedPoint(yMin);
        fsXmax = FixedPoint(xMax);
        fsXmin = FixedPoint(xMin);
    }
    /// Sets the top, from the next `Init` on.
    void SetRect(float y) { yMax = y; }
    /// The sides belong to it; the top and the bottom do not.
    bool Intersect(Fix64Vector2 v) const { return fsXmin <= v.X && v.X <= fsXmax && fsYmin < v.Y && v.Y < fsYmax; }

    EPlayerChair Chair = EPlayerChair::Left;
    float yMax = 0, yMin = 0, xMax = 0, xMin = 0;

private:
    FixedPoint fsYmax, fsYmin, fsXmax, fsXmin;
};

}  // namespace Kestova
