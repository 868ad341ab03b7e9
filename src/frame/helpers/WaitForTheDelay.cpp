/*
 * Builds each delay from one shared routine that awaits something a number of times and then acts.
 * The `Wait...Event` functions choose what to await and how often, and their counterparts start
 * the result on `owner`.
 */
#include "frame/helpers/WaitForTheDelay.h"

namespace WaitForTheDelay {
namespace {

// The parameters are taken by value because the routine outlives the call that makes it. With
// `times` at 0 or below the loop is skipped and the action runs without a wait.
Routine ActAfter(Wait wait, int times, Action action) {
    for (int done = 0; done < times; ++done) co_await wait;
    action();
}

}  // namespace

RoutineHandle WaitTime(Component& owner, float time, Action action) {
    return owner.Run(WaitTimeEvent(std::move(action), time));
}

RoutineHandle WaitRealTime(Component& owner, float time, Action action) {
    return owner.Run(WaitTimeEventRealtime(std::move(action), time));
}

RoutineHandle WaitFrame(Component& owner, int count, Action action) {
    return owner.Run(WaitFrameEvent(std::move(action), count));
}

RoutineHandle WaitFixedFrame(Component& owner, int count, Action action) {
    return owner.Run(WaitFixedFrameEvent(std::move(action), count));
}

Routine WaitTimeEvent(Action action, float time) {
    return ActAfter(Seconds(time), 1, std::move(action));
}

Routine WaitTimeEventRealtime(Action action, float time) {
    return ActAfter(RealSeconds(time), 1, std::move(action));
}

Routine WaitFrameEvent(Action action, int count) {
    return ActAfter(EndOfFrame(), count, std::move(action));
}

Routine WaitFixedFrameEvent(Action action, int count) {
    return ActAfter(NextFixedStep(), count, std::move(action));
}

}  // namespace WaitForTheDelay
