#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Synth {

/// The rate at which the game opens the sound device, so that nothing is resampled when it is loaded.
constexpr int SampleRate = 44100;
constexpr double Turn = 2 * std::numbers::pi;
constexpr double ConcertPitch = 440;
/// What a decay or a room has fallen to when its time is over: -60 dB.
constexpr double Inaudible = 0.001;

/// One channel; full scale is 1.
using Signal = std::vector<double>;

inline size_t Samples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

inline double Seconds(size_t samples) {
    return static_cast<double>(samples) / SampleRate;
}

inline double Interval(double semitones) {
    return std::exp2(semitones / 12);
}

/// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    double Between(double low, double high) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
    }

private:
    uint64_t state = 1;
};

}  // namespace Synth
