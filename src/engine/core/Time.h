#pragma once

#include <cstdint>

/// The frame's clocks, in seconds since the run began. They move only when the host steps a frame.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;

/// Scaled seconds of this frame; inside a fixed step, `FixedDelta`.
float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t FrameCount();

/// At 0 fixed steps and scaled waits stop, while frames and the interface go on. Takes effect on the next frame.
float Scale();
void SetScale(float scale);

// For the scene's loop.
void BeginFrame(double realSeconds);
/// True while one more fixed step is due in this frame; the clock then stands at that step.
bool NextFixedStep();

}  // namespace Engine::Time
