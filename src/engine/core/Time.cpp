/*
 * Advances a scaled and a real clock once per frame and deals out fixed steps until they catch up
 * with the scaled one. `BeginFrame` comes first; then `NextFixedStep` is called until it returns
 * false, because that last call also clears the flag that makes `Delta` and `Now` answer for the
 * step. All state sits in the one `Clocks` that `PerRun` hands out.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

// Whole nanoseconds, so that fixed steps never drift against the frames.
constexpr double NanosecondsPerSecond = 1e9;
constexpr int64_t FixedStepNanoseconds = 20'000'000;

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double LongestScaledFrame = 1.0 / 3;

struct Clocks {
    int64_t scaled = 0;
    int64_t real = 0;
    int64_t fixed = 0;
    int64_t frames = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool isInFixedStep = false;
};

Clocks& TheClocks() {
    return PerRun<Clocks>();
}

}  // namespace

float Delta() {
    return TheClocks().isInFixedStep ? FixedDelta : TheClocks().delta;
}

float RealDelta() {
    return TheClocks().realDelta;
}

double Now() {
    const Clocks& clocks = TheClocks();
    return static_cast<double>(clocks.isInFixedStep ? clocks.fixed : clocks.scaled) / NanosecondsPerSecond;
}

double RealNow() {
    return static_cast<double>(TheClocks().real) / NanosecondsPerSecond;
}

int64_t FrameCount() {
    return TheClocks().frames;
}

float Scale() {
    return TheClocks().scale;
}

// A negative scale counts as 0, so scaled time cannot run backwards.
void SetScale(float scale) {
    TheClocks().scale = std::max(scale, 0.0f);
}

void BeginFrame(double realSeconds) {
    Clocks& clocks = TheClocks();
    // The cap comes before the scale: at scale 2, a frame of one second moves the scaled clock by
    // 2/3 s, and the real clock by the full second.
    const double scaledSeconds = std::min(realSeconds, LongestScaledFrame) * clocks.scale;
    ++clocks.frames;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.delta = static_cast<float>(scaledSeconds);
    clocks.real += std::llround(realSeconds * NanosecondsPerSecond);
    clocks.scaled += std::llround(scaledSeconds * NanosecondsPerSecond);
}

bool NextFixedStep() {
    Clocks& clocks = TheClocks();
    // What is left over waits for later frames: from a standing start, a frame of 50 ms gives two
    // steps and leaves 10 ms.
    clocks.isInFixedStep = clocks.fixed + FixedStepNanoseconds <= clocks.scaled;
    if (clocks.isInFixedStep) clocks.fixed += FixedStepNanoseconds;
    return clocks.isInFixedStep;
}

}  // namespace Engine::Time
