#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace MKBasic::AD {

/// Hands work from the advert plug-in's thread to the main thread.
class MSynchronizationContext {
public:
    /// Main thread only: another thread is given the reference.
    static MSynchronizationContext& Instance();

    /// On the main thread the work runs at once.
    void Post(std::function<void()> work);
    void Drain();

private:
    std::function<void()> TakeNext();

    const std::thread::id mainThreadId = std::this_thread::get_id();
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

}  // namespace MKBasic::AD
