#pragma once

#include <set>
#include <string>

#include "engine/fixed/FixedPoint.h"
#include "seeded/RandomKeys.h"

/// Says which keys to hold in a networked match. It goes by the match clock, so it plays alike at any frame rate.
class NetworkedBot {
public:
    using Keys = std::set<std::string>;

    explicit NetworkedBot(int32_t seed) : player(seed, RandomKeys::Bursts::No) {}

    /// A networked rally is on, or about to be served.
    static bool IsNeeded();
    Keys Decide();

private:
    RandomKeys player;
    RandomKeys::Keys wanted;
    /// Match times.
    Engine::FixedPoint decidedAt;
    Engine::FixedPoint releasedAt;
};
