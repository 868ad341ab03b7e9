/*
 * Draws the match's random numbers from one seeded generator kept per run. The fixed-point and
 * float forms both end in the integer draw, which does the checking.
 */
#include "game/fixed/FSTool.h"

#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace MKFrameSync::Componet {
namespace {

constexpr int StepsPerUnit = 10'000;

struct MatchChance {
    std::optional<SeededRandom> generator;
};

}  // namespace

std::optional<SeededRandom>& FSTool::StopUse() {
    return PerRun<MatchChance>().generator;
}

int FSTool::Randge(int min, int max) {
    std::optional<SeededRandom>& generator = StopUse();
    if (!generator) Fail("the match has no seed yet");
    if (min > max) Fail("cannot draw from {} up to {}", min, max);
    return generator->Next(min, max);
}

FixedPoint FSTool::Randge(FixedPoint min, FixedPoint max) {
    // From 0 to 0.5 there are 5000 steps, so the draw is 0 to 4999 and the result at most 0.4999.
    const int steps = ((max - min) * StepsPerUnit).ToInt();
    return min + FixedPoint(Randge(0, steps)) / StepsPerUnit;
}

float FSTool::Randge(float min, float max) {
    return Randge(FixedPoint(min), FixedPoint(max)).ToFloat();
}

}  // namespace MKFrameSync::Componet
