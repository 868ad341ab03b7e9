/*
 * Runs coroutines in slices, each lasting until the next wait. Awaiting a `Wait` records it in the
 * state being resumed, and awaiting another routine pushes that one onto the state's call stack.
 * `ResumeDue` is called once per phase, goes on with the routines whose wait is over and then
 * drops the stopped ones.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// A wait given as a float must not cost a frame more for its rounding.
constexpr double Tolerance = 1e-5;

// The state whose slice is running. Both `await_suspend` functions write to it, so a routine may
// only be resumed through `Resume`.
RoutineState* resuming = nullptr;

bool IsDue(const RoutineState& state, RoutineScheduler::Phase phase) {
    using enum RoutineScheduler::Phase;
    // The wait must be set, so a routine needs its first `Resume` before a phase looks at it.
    const Wait& wait = *state.wait;
    const int64_t frames = Time::FrameCount() - state.waitFrame;
    // Waits by frames or time never end in the frame in which they began, however short they are.
    const bool isLaterFrame = phase == Frame && frames > 0;
    switch (wait.kind) {
        case Wait::Kind::FixedStep: return phase == FixedStep;
        case Wait::Kind::EndOfFrame: return phase == EndOfFrame;
        case Wait::Kind::Frames: return isLaterFrame && static_cast<double>(frames) >= wait.amount;
        case Wait::Kind::Seconds: return isLaterFrame && Time::Now() - state.waitStart + Tolerance >= wait.amount;
        case Wait::Kind::RealSeconds:
            return isLaterFrame && Time::RealNow() - state.waitStart + Tolerance >= wait.amount;
    }
    return false;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<>) const {
    resuming->wait = *this;
    resuming->waitFrame = Time::FrameCount();
    resuming->waitStart = kind == Kind::RealSeconds ? Time::RealNow() : Time::Now();
}

void Routine::await_suspend(std::coroutine_handle<>) const {
    // Nothing is resumed here: the loop in `Resume` finds the new innermost routine and starts it.
    resuming->callStack.push_back(handle);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineState> target = state.lock();
    return target && !target->isStopped;
}

void RoutineHandle::Stop() {
    const std::shared_ptr<RoutineState> target = state.lock();
    if (!target || target->isStopped) return;
    target->isStopped = true;
    // The frame of a coroutine that is still executing must not be destroyed, so in that case
    // `Resume` does it after the slice.
    if (!target->isResuming) target->routine.reset();
}

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->callStack.push_back(routine.handle);
    state->routine.emplace(std::move(routine));
    return routines.emplace_back(std::move(state));
}

void RoutineScheduler::Resume(RoutineState& state) {
    // A slice may itself resume another routine, so the outer state is put back afterwards.
    RoutineState* const outer = std::exchange(resuming, &state);
    state.isResuming = true;
    state.wait.reset();
    // When an awaited routine ends, it is popped and its caller goes on in the same slice. An
    // exception it left behind is rethrown there by `Routine::await_resume`.
    while (!state.wait && !state.callStack.empty()) {
        const std::coroutine_handle<> innermost = state.callStack.back();
        innermost.resume();
        if (innermost.done()) state.callStack.pop_back();
    }
    state.isResuming = false;
    resuming = outer;

    if (state.callStack.empty()) {
        state.isStopped = true;
        // Rethrows what escaped the outermost routine, which has no caller to receive it.
        Guarded([&] { state.routine->await_resume(); });
    }
    if (state.isStopped) state.routine.reset();
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // Routines added during the walk are left for a later one. An index stays valid when the
    // vector grows, as an iterator would not.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        RoutineState& state = *routines[index];
        if (!state.isStopped && IsDue(state, phase)) Resume(state);
    }
    std::erase_if(routines, [](const auto& state) { return state->isStopped; });
}

}  // namespace Engine
