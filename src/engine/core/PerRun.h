#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Runs when the `Runtime` ends, after the scene is gone; the last one added runs first.
void AtRunEnd(std::function<void()> cleanUp);
void EndRun();

/// The run's one `T`, made on first use. State kept here in place of a static variable starts fresh with each
/// `Runtime`, so one process can run the game many times. Main thread only.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtRunEnd([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace Engine
