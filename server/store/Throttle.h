#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace Server {

/// Lets each key (an address, a device) do a thing a few times in a row, and then once in a while: a bucket that holds
/// `burst` tries and takes one back every `refill`. It remembers only the keys that have tried lately, and at most
/// `MostKeys` of them; while that many are busy, every new key waits.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr size_t MostKeys = 1 << 16;

    Throttle(int burst, Clock::duration refill) : burst(burst), refill(refill) {}

    /// Counts the try, unless it is refused.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    void ForgetIdleKeys(Clock::time_point now);

    int burst;
    Clock::duration refill;
    /// By key: when its bucket will be full again.
    std::unordered_map<std::string, Clock::time_point> fullAgain;
};

}  // namespace Server
