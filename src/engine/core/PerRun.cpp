/*
 * Keeps the clean-ups of a run and runs them from last to first.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void AtRunEnd(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    while (!CleanUps().empty()) {
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        // Removed before it runs, so a clean-up may add another, which this loop then runs too.
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace Engine
