#pragma once

#include "engine/Engine.h"

namespace Kestova {
class UIAreaDetectionTool;
}

/// The net of the networked court: a rectangle that ends the rally when the main ball is inside it.
class GameBallNet final : public Component {
public:
    void Fields(auto& field) { field("AreaDetectionTool", AreaDetectionTool); }

    /// While it is set, by a shock wave or a charging bull, the net stops nothing.
    static bool& IsComeNet();
    /// Once per logic step, after the ball's.
    void OnFrameUpdate() const;

private:
    void OnCreate() override;

    Ref<Kestova::UIAreaDetectionTool> AreaDetectionTool;
};
