#pragma once

#include "engine/core/PerRun.h"
#include "engine/fixed/FixedPoint.h"

namespace MKFrameSync::Componet {

/// The clock of the networked match, in seconds. Its scheduler writes it, and it keeps its values between matches.
struct FSTime {
    static FSTime& Current() { return Engine::PerRun<FSTime>(); }

    /// One logic step, for display code.
    float deltaTime = 0;
    /// One logic step.
    Engine::FixedPoint fixedDeltaTime;
    /// All logic steps so far.
    Engine::FixedPoint fixTime;
    /// The play speed.
    Engine::FixedPoint fixScaleTime = 1;
};

}  // namespace MKFrameSync::Componet
