#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

struct RoutineState {
    /// Empty once the routine is over.
    std::optional<Routine> routine;
    /// The routine and those that it awaits, innermost last.
    std::vector<std::coroutine_handle<>> callStack;
    std::optional<Wait> wait;
    int64_t waitFrame = 0;
    double waitStart = 0;
    bool isResuming = false;
    bool isStopped = false;
};

/// Holds the scene's routines and resumes each when its wait is over, in the order in which they were started.
class RoutineScheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    /// Takes the routine without running it, so that its owner can hold the handle before the first slice.
    std::shared_ptr<RoutineState> Add(Routine routine);
    static void Resume(RoutineState& state);
    void ResumeDue(Phase phase);

private:
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Engine
