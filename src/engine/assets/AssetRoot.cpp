/*
 * Keeps the loads deferred by all roots in one per-run queue and runs them in the order they came.
 */
#include "engine/assets/AssetRoot.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct PendingLoads {
    std::vector<Action> loads;
};

}  // namespace

void AssetRoot::Defer(Action load) {
    PerRun<PendingLoads>().loads.push_back(std::move(load));
}

void AssetRoot::FinishPendingLoads() {
    // The queue is emptied before the first load runs, so one deferred by a callback waits for the
    // next call.
    for (const Action& load : std::exchange(PerRun<PendingLoads>().loads, {})) Guarded(load);
}

}  // namespace Engine
