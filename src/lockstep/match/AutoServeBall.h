#pragma once

#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"

namespace Kestova {

/// Counts down over the server. On the server's own device it also holds the strike key, and lets it go when the time
/// is up; so the automatic serve reaches both devices as input, like any other.
class AutoServeBall final : public Component {
public:
    /// A rally that this node's player serves has begun.
    void StartCountdown();
    /// Once per logic step.
    void OnFrameLogicUpdate();

private:
    /// The match time at which the key is next touched.
    FixedPoint servetimer;
    bool isWaitServetimer = false;
};

}  // namespace Kestova
