/*
 * A subtractive lagged Fibonacci generator, with one instance per run behind the Random functions.
 * The 55 latest draws form a ring that the constructor fills from the seed and Next overwrites one
 * by one.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

// Each draw is the difference of the draws 55 and 24 before it.
constexpr int LongLag = 55;
constexpr int ShortLag = 24;

int32_t Difference(int32_t first, int32_t second) {
    const int32_t difference = first - second;
    return difference < 0 ? difference + SeededRandom::Modulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    constexpr int32_t GoldenRatioDigits = 161803398;
    constexpr int ScatterStride = 21;
    constexpr int WarmUpDraws = 8 * LongLag;

    // Widened before taking the absolute value, since the lowest 32-bit seed has no positive
    // counterpart.
    int32_t previous = Difference(GoldenRatioDigits, static_cast<int32_t>(std::llabs(seed) % Modulus));
    int32_t value = 1;
    history[0] = previous;
    for (int index = 1; index < LongLag; ++index) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on are each filled once.
        history[index * ScatterStride % LongLag] = value;
        previous = std::exchange(value, Difference(previous, value));
    }
    for (int draw = 0; draw < WarmUpDraws; ++draw) Next();
}

int32_t SeededRandom::Next() {
    int32_t& oldest = history[position];
    // The slot at position holds the draw 55 back; 31 slots further on is the one 24 back.
    oldest = Difference(oldest, history[(position + LongLag - ShortLag) % LongLag]);
    position = (position + 1) % LongLag;
    return oldest;
}

int32_t SeededRandom::Peek() const {
    return Difference(history[position], history[(position + LongLag - ShortLag) % LongLag]);
}

int32_t SeededRandom::Next(int32_t first, int32_t end) {
    const int64_t span = int64_t{end} - first;
    // The 64-bit product cannot overflow, and a draw is below Modulus, so end is never reached.
    return static_cast<int32_t>(first + span * Next() / Modulus);
}

void Random::Seed(int32_t seed) {
    PerRun<SeededRandom>() = SeededRandom(seed);
}

int Random::Range(int first, int end) {
    return PerRun<SeededRandom>().Next(first, end);
}

float Random::Range(float from, float to) {
    // Dividing by the largest draw lets the share reach 1, so `to` is included.
    const double share = PerRun<SeededRandom>().Next() / double{SeededRandom::Modulus - 1};
    return static_cast<float>(from + (double{to} - from) * share);
}

}  // namespace Engine
