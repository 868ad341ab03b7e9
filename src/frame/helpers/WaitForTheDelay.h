#pragma once

#include "engine/Engine.h"

/// Runs an action later, as a routine of `owner`. A wait for time always lasts into a later frame; a wait for 0 frames
/// or steps acts at once.
namespace WaitForTheDelay {

RoutineHandle WaitTime(Component& owner, float time, Action action);
RoutineHandle WaitRealTime(Component& owner, float time, Action action);
/// Counts ends of frames, the present one included.
RoutineHandle WaitFrame(Component& owner, int count, Action action);
RoutineHandle WaitFixedFrame(Component& owner, int count, Action action);

// The same routines, not yet started.
Routine WaitTimeEvent(Action action, float time);
Routine WaitTimeEventRealtime(Action action, float time);
Routine WaitFrameEvent(Action action, int count);
Routine WaitFixedFrameEvent(Action action, int count);

}  // namespace WaitForTheDelay
