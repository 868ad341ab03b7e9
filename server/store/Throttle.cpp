/*
 * Limits tries by key with a single time for each, the moment its bucket is full again, instead of
 * a count.
 */
#include "server/store/Throttle.h"

#include <algorithm>

namespace Server {

bool Throttle::Allow(const std::string& key, Clock::time_point now) {
    auto known = fullAgain.find(key);
    if (known == fullAgain.end()) {
        if (fullAgain.size() >= MostKeys) ForgetIdleKeys(now);
        if (fullAgain.size() >= MostKeys) return false;
        known = fullAgain.emplace(key, now).first;
    }
    const Clock::time_point from = std::max(known->second, now);
    // With a burst of 3 and a refill of 10 seconds, tries at second 0 move the time to 10, 20 and
    // 30; a fourth would make it 40 and is refused until second 10.
    if (from + refill > now + burst * refill) return false;
    known->second = from + refill;
    return true;
}

void Throttle::ForgetIdleKeys(Clock::time_point now) {
    std::erase_if(fullAgain, [now](const auto& entry) { return entry.second <= now; });
}

}  // namespace Server
