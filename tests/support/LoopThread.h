#pragma once

#include <future>
#include <thread>

#include "server/net/EventLoop.h"

/// Runs a server's loop for as long as it lives. Declare it after whatever uses the loop, so that it stops first.
class LoopThread {
public:
    explicit LoopThread(Server::EventLoop& eventLoop) : loop(eventLoop), thread([this] { loop.Run(); }) {}

    ~LoopThread() {
        loop.Stop();
        thread.join();
    }

    /// Runs the work on the loop, and waits for what it returns.
    template <class Work>
    auto Ask(Work work) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto answer = task->get_future();
        loop.Post([task] { (*task)(); });
        return answer.get();
    }

private:
    Server::EventLoop& loop;
    std::thread thread;
};
