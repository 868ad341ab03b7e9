#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace Synth {

/// A state-variable filter of two poles, which stays stable while its cutoff sweeps.
class Resonator {
public:
    Resonator(Pass pass, double resonance) : pass(pass), damping(1 / resonance) {}

    void Tune(double hertz) {
        slope = std::tan(Turn / 2 * hertz / SampleRate);
        feedback = 1 / (1 + slope * (slope + damping));
    }

    double Next(double input) {
        const double band = feedback * (bandState + slope * (input - lowState));
        const double low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (pass == Pass::Low) return low;
        return pass == Pass::Band ? damping * band : input - damping * band - low;
    }

private:
    Pass pass;
    double damping;
    double slope = 0, feedback = 1;
    double bandState = 0, lowState = 0;
};

/// Adds `part` to `mix` from the sample `start` on. The mix grows as needed.
void MixInto(Signal& mix, const Signal& part, size_t start = 0, double level = 1);

Signal HighPassed(Signal signal, double hertz);

/// The repeats alone, each duller than the one before.
Signal Echo(const Signal& dry, double delay);

/// The room's answer alone, which dies away in `decay` seconds.
Signal Reverb(const Signal& dry, double decay);

}  // namespace Synth
