#include "Effects.h"

namespace Synth {
namespace {

constexpr double EchoFeedback = 0.35;
constexpr int EchoRepeats = 8;
/// The share of each sample that is smeared into the next on every trip round a delay.
constexpr double Dullness = 0.35;
/// In samples. They are primes, so that the reflections never line up into a pitch.
constexpr size_t WallDelays[] = {1051, 1163, 1259, 1381, 1481, 1583, 1693, 1801};
constexpr size_t DiffuserDelays[] = {601, 419, 283, 157};
constexpr double Diffusion = 0.6;
constexpr double WallLevel = 0.2;
/// Bass in the room only muddies the mix.
constexpr double LowestRoomHertz = 220;

Signal Reflections(const Signal& dry, size_t delay, double feedback, size_t tail) {
    Signal wet(dry.size() + tail);
    double dulled = 0;
    for (size_t early = 0; early + delay < wet.size(); ++early) {
        dulled = std::lerp((early < dry.size() ? dry[early] : 0) + feedback * wet[early], dulled, Dullness);
        wet[early + delay] = dulled;
    }
    return wet;
}

void Diffuse(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t index = 0; index < signal.size(); ++index) {
        double& slot = line[index % delay];
        const double fed = signal[index] + Diffusion * slot;
        signal[index] = slot - Diffusion * fed;
        slot = fed;
    }
}

}  // namespace

void MixInto(Signal& mix, const Signal& part, size_t start, double level) {
    if (level == 0 || part.empty()) return;
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t index = 0; index < part.size(); ++index) mix[start + index] += level * part[index];
}

Signal HighPassed(Signal signal, double hertz) {
    Resonator filter(Pass::High, std::numbers::sqrt2 / 2);
    filter.Tune(hertz);
    for (double& sample : signal) sample = filter.Next(sample);
    return signal;
}

Signal Echo(const Signal& dry, double delay) {
    return Reflections(dry, Samples(delay), EchoFeedback, EchoRepeats * Samples(delay));
}

Signal Reverb(const Signal& dry, double decay) {
    Signal wet;
    for (const size_t delay : WallDelays) {
        const double feedback = std::pow(Inaudible, Seconds(delay) / decay);
        MixInto(wet, Reflections(dry, delay, feedback, Samples(decay)), 0, WallLevel);
    }
    for (const size_t delay : DiffuserDelays) Diffuse(wet, delay);
    return HighPassed(std::move(wet), LowestRoomHertz);
}

}  // namespace Synth
