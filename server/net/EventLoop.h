#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace Server {

using Clock = std::chrono::steady_clock;

/// The one thread on which the server's sockets and timers are worked, so that nothing behind them needs a lock. It
/// must outlive the listeners and timers that use it.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// Returns after `Stop`. A failure in one piece of work is logged, and the loop goes on.
    void Run();
    /// An interrupt or a termination signal then ends `Run`, and not the process.
    void StopOnSignals();

    // The only two calls that another thread may make.
    void Stop();
    void Post(std::function<void()> work);

    asio::io_context& Context();

private:
    struct State;

    std::unique_ptr<State> state;
};

/// Runs one piece of work later, on the loop. Starting it again, cancelling it or destroying it withdraws that work for
/// certain, and the work may do any of these itself.
class Timer {
public:
    explicit Timer(EventLoop& loop);
    Timer(const Timer&) = delete;

    void Start(Clock::duration delay, std::function<void()> work) { StartAt(Clock::now() + delay, std::move(work)); }
    void StartAt(Clock::time_point due, std::function<void()> work);
    void Cancel();

private:
    struct State;

    std::shared_ptr<State> state;
};

}  // namespace Server
