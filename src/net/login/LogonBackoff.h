#pragma once

#include <algorithm>

#include "engine/core/Random.h"

/// How long the game waits before it tries again to log on: a second at first, and each time twice as long, up to half
/// a minute. Each wait is up to a fifth shorter, by chance, so that the devices that one server lost do not all come
/// back to it at once.
class LogonBackoff {
public:
    /// In seconds.
    float Next() {
        const float wait = ceiling * Engine::Random::Range(1 - Jitter, 1.f);
        ceiling = std::min(ceiling * 2, Longest);
        return wait;
    }
    void Reset() { ceiling = First; }

    static constexpr float First = 1;
    static constexpr float Longest = 30;
    static constexpr float Jitter = 0.2f;

private:
    float ceiling = First;
};
