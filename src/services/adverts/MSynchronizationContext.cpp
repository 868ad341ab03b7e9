/*
 * Queues work from other threads in order of arrival until Drain runs it, with the mutex guarding
 * the queue.
 */
#include "services/adverts/MSynchronizationContext.h"

#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"

namespace MKBasic::AD {

MSynchronizationContext& MSynchronizationContext::Instance() {
    return Engine::PerRun<MSynchronizationContext>();
}

void MSynchronizationContext::Post(std::function<void()> work) {
    // Work posted from the main thread runs ahead of whatever is still queued.
    if (std::this_thread::get_id() == mainThreadId) return work();
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(work));
}

void MSynchronizationContext::Drain() {
    while (const std::function<void()> work = TakeNext()) Engine::Guarded(work);
}

// The lock covers the removal alone. The work runs after it is released, so it may take its time
// while other threads go on posting. An empty function tells Drain that the queue is empty.
std::function<void()> MSynchronizationContext::TakeNext() {
    const std::scoped_lock lock(mutex);
    if (queue.empty()) return {};
    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    return work;
}

}  // namespace MKBasic::AD
