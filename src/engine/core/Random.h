#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// Knuth's subtractive generator. It uses integers only, so one seed gives the same draws on every device.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed = 0);

    /// From 0 up to, but not including, `Modulus`.
    int32_t Next();
    /// What `Next` would give, without drawing it.
    int32_t Peek() const;
    /// Excludes `end`, which may lie on either side of `first`; equal bounds give `first`.
    int32_t Next(int32_t first, int32_t end);

    bool operator==(const SeededRandom&) const = default;

    static constexpr int32_t Modulus = INT32_MAX;

private:
    std::array<int32_t, 55> history{};
    int position = 0;
};

/// Chance for everything that two devices need not agree on. The host seeds it.
namespace Random {

void Seed(int32_t seed);

/// Excludes `end`. The bounds may be reversed.
int Range(int first, int end);
/// Includes both bounds, which may be reversed.
float Range(float from, float to);

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
}  // namespace Engine
