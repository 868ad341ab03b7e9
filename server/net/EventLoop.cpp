/*
 * Wraps an asio context for one thread to run, and builds on it timers whose withdrawn work does
 * not run. Handlers hold a timer's state weakly and compare generations, so neither a destroyed
 * nor a restarted timer fires old work.
 */
#include "server/net/EventLoop.h"

#include <csignal>
#include <optional>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include "engine/core/Failure.h"

namespace Server {

struct EventLoop::State {
    asio::io_context context{1};
    std::optional<asio::signal_set> signals;
};

EventLoop::EventLoop() : state(std::make_unique<State>()) {}

EventLoop::~EventLoop() = default;

void EventLoop::Run() {
    // Without the guard `run` would return as soon as nothing is pending.
    const auto work = asio::make_work_guard(state->context);
    while (!Engine::Guarded([this] { state->context.run(); })) continue;
}

void EventLoop::StopOnSignals() {
    state->signals.emplace(state->context, SIGINT, SIGTERM).async_wait([this](std::error_code, int) { Stop(); });
}

void EventLoop::Stop() {
    state->context.stop();
}

void EventLoop::Post(std::function<void()> work) {
    asio::post(state->context, std::move(work));
}

asio::io_context& EventLoop::Context() {
    return state->context;
}

struct Timer::State {
    explicit State(asio::io_context& context) : timer(context) {}

    asio::steady_timer timer;
    std::function<void()> work;
    /// A wait that is already due cannot be cancelled, so each one checks that it is still the latest.
    uint64_t generation = 0;
};

Timer::Timer(EventLoop& loop) : state(std::make_shared<State>(loop.Context())) {}

void Timer::StartAt(Clock::time_point due, std::function<void()> work) {
    state->work = std::move(work);
    state->timer.expires_at(due);
    // After a second start the generation is 2, so a first handler that is already queued finds
    // its 1 outdated.
    state->timer.async_wait([weak = std::weak_ptr(state), started = ++state->generation](std::error_code) {
        const std::shared_ptr<State> current = weak.lock();
        // The work is moved out before it runs, so it can start this timer again, and `current`
        // keeps the state alive if it destroys the timer.
        if (current && current->generation == started) std::exchange(current->work, nullptr)();
    });
}

void Timer::Cancel() {
    ++state->generation;
    state->work = nullptr;
    state->timer.cancel();
}

}  // namespace Server
