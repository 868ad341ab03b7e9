#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace EXName {

/// The rectangle above one half in which its player can smash.
class UIAreaDetectionTool final : public Component {
public:
    void Fields(auto& field) {
        field("Chair", Chair);
        field("yMax", yMax);
        field("yMin", yMin);
        field("xMax", xMax);
        field("xMin", xMin);
    }

    /// The sides belong to it; the top and the bottom do not.
    bool Intersect(Vector3 v) const { return v.x >= xMin && v.x <= xMax && v.y > yMin && v.y < yMax; }
    /// Sets the top to what the player can reach.
    void SetRect(float y) { yMax = y; }

    Kestova::EPlayerChair Chair = Kestova::EPlayerChair::Left;
    float yMax = 0;
    float yMin = 0;
    float xMax = 0;
    float xMin = 0;
};

}  // namespace EXName
