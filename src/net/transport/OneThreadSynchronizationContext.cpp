/*
 * Takes work in from other threads under a lock and runs it in order on the thread that calls
 * Update.
 */
#include "net/transport/OneThreadSynchronizationContext.h"

#include "engine/core/Failure.h"

namespace MKBasic::Net {

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
    static OneThreadSynchronizationContext instance;
    return instance;
}

// `action` must not be empty, for Update takes an empty function as the end of the queue.
void OneThreadSynchronizationContext::Post(std::function<void()> action) {
    const std::scoped_lock guard(lock);
    queue.push_back(std::move(action));
}

void OneThreadSynchronizationContext::Update() {
    // Take has let go of the lock by the time the action runs, so the action may itself call Post.
    while (const std::function<void()> action = Take()) {
        if (!Engine::Guarded(action)) return;
    }
}

void OneThreadSynchronizationContext::Clear() {
    while (Take()) continue;
}

std::function<void()> OneThreadSynchronizationContext::Take() {
    const std::scoped_lock guard(lock);
    if (queue.empty()) return nullptr;
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    return action;
}

}  // namespace MKBasic::Net
