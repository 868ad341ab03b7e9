#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/fixed/FixedPoint.h"

namespace MKFrameSync::Componet {

/// Chance that both devices of a match agree on. They stay in step only while they take the same draws in the same
/// order, so display code never draws here.
class FSTool {
public:
    /// The generator; none until the match puts in one with its seed.
    static std::optional<Engine::SeededRandom>& StopUse();

    // Each takes exactly one draw and excludes `max`. A reversed range or a missing seed is a `Failure`.

    static int Randge(int min, int max);
    /// `min` plus a whole number of ten-thousandths.
    static Engine::FixedPoint Randge(Engine::FixedPoint min, Engine::FixedPoint max);
    static float Randge(float min, float max);
};

}  // namespace MKFrameSync::Componet
