#pragma once

#include "engine/core/Random.h"
#include "lockstep/wire/FrameRecords.h"

namespace Kestova {
class KestoPlayer;
}

/// Seeded input for one chair of a networked match: bursts of any keys at all, and between them enough of a game that
/// rallies last and charges fill. It reads only the logic state, so two devices that agree get the same keys.
class RandomKeys {
public:
    using Keys = MKFrameSync::Network::UserFrameData;

    enum class Bursts { Yes, No };

    explicit RandomKeys(int32_t seed, Bursts bursts = Bursts::Yes);

    /// For the next network frame.
    Keys Next(const Kestova::KestoPlayer& player);

private:
    bool OneIn(int frames) { return chance.Next(0, frames) == 0; }
    Keys AnyKeys();
    static uint8_t Walk(const Kestova::KestoPlayer& player);
    uint8_t Strike(const Kestova::KestoPlayer& player);

    Engine::SeededRandom chance;
    /// The temper: the mean number of frames for which a chance to smash, or to fire the ultimate, is let pass.
    int smashPatience;
    int ultimatePatience;
    bool hasBursts;
    int wildFrames = 0;
    Keys held;
};
