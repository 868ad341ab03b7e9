#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { Frames, FixedStep, EndOfFrame, Seconds, RealSeconds };

    Kind kind = Kind::Frames;
    double amount = 1;

    bool await_ready() const { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frames, 1};
}
/// Does not wait at all for a count of 0 or less.
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time. Like `RealSeconds`, it waits at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A coroutine that does nothing until `Component::Run` takes it or another routine awaits it. It outlives the call
/// that made it, so write it as a function that takes its arguments by value, never as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class RoutineScheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Refers to a running routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that is stopped while it runs goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> state;
};

}  // namespace Engine
