#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace MKBasic::Net {

/// The queue through which everything that the sockets' threads produce reaches the main thread.
class OneThreadSynchronizationContext {
public:
    static OneThreadSynchronizationContext& Instance();

    /// From any thread.
    void Post(std::function<void()> action);
    /// Runs the actions in order until there are none. One that fails leaves the rest to the next call.
    void Update();
    void Clear();

private:
    std::function<void()> Take();

    std::mutex lock;
    std::deque<std::function<void()>> queue;
};

}  // namespace MKBasic::Net
