#pragma once

#include <cstddef>
#include <deque>

#include "lockstep/wire/FrameRecords.h"

namespace MKFrameSync::Network {

/// The keys that one chair holds, for as long as it does not say otherwise. A player acts when he lets go of the attack
/// key, so each change of that key gets a frame of its own: a tap that begins and ends between two frames still counts.
class HeldInput {
public:
    using Keys = UserFrameData;

    void Set(Keys keys) {
        held.KeyStatus = keys.KeyStatus;
        if (changes.size() == MostChanges) changes.pop_back();
        if (keys.SkillStatus != (changes.empty() ? held.SkillStatus : changes.back()))
            changes.push_back(keys.SkillStatus);
    }

    Keys NextFrame() {
        if (!changes.empty()) {
            held.SkillStatus = changes.front();
            changes.pop_front();
        }
        return held;
    }

    /// What was tapped while no frames ran is not played afterwards.
    void SkipToLatest() {
        while (!changes.empty()) NextFrame();
    }

    void StopMoving() { held.KeyStatus = 0; }

private:
    /// Bounds how far the frames may lag behind the key.
    static constexpr size_t MostChanges = 3;

    Keys held;
    std::deque<uint8_t> changes;
};

}  // namespace MKFrameSync::Network
