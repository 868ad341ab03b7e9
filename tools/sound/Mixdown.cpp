#include "Mixdown.h"

#include "Effects.h"
#include "Voice.h"

namespace Synth {
namespace {

constexpr double RumbleHertz = 28;
/// Time for the rumble filter to come to rest after the last note.
constexpr double SettleSeconds = 0.2;
constexpr double LoudnessSeconds = 0.1;
/// Small speakers and ears make little of deep bass, so it does not count towards loudness.
constexpr double LowestHeardHertz = 100;
/// Peaks above the knee are bent so that they never reach the ceiling, which leaves room to mix several sounds.
constexpr double Knee = 0.5;
constexpr double Ceiling = 0.8;
constexpr double FadeSeconds = 0.02;

Signal MixNotes(const Recipe& recipe) {
    Signal mix, room, echo;
    Dice dice;
    for (const Note& note : recipe.notes) {
        const Signal played = Perform(note, dice);
        MixInto(mix, played, Samples(note.start), note.level);
        MixInto(room, played, Samples(note.start), note.level * note.reverb);
        MixInto(echo, played, Samples(note.start), note.level * note.echo);
    }
    MixInto(mix, Echo(echo, recipe.echoDelay));
    MixInto(mix, Reverb(room, recipe.roomDecay));
    mix.resize(mix.size() + Samples(SettleSeconds));
    return HighPassed(std::move(mix), RumbleHertz);
}

/// What rings on past the end is heard over the start, just as if the loop had been played before.
Signal Wrapped(const Signal& signal, size_t length) {
    Signal loop(length);
    for (size_t index = 0; index < signal.size(); ++index) loop[index % length] += signal[index];
    return loop;
}

double LoudestLevel(const Signal& signal) {
    const Signal heard = HighPassed(signal, LowestHeardHertz);
    const size_t window = Samples(LoudnessSeconds);
    double energy = 0, most = 0;
    for (size_t index = 0; index < heard.size(); ++index) {
        energy += heard[index] * heard[index];
        if (index >= window) energy -= heard[index - window] * heard[index - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

double Limited(double sample) {
    const double excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    return std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess / (Ceiling - Knee)), sample);
}

void EndInSilence(Signal& signal) {
    const auto lastHeard =
        std::find_if(signal.rbegin(), signal.rend(), [](double sample) { return std::abs(sample) > Inaudible; });
    const size_t fade = Samples(FadeSeconds);
    signal.resize(signal.rend() - lastHeard + fade);
    for (size_t left = 0; left < fade; ++left) signal[signal.size() - 1 - left] *= Seconds(left) / FadeSeconds;
}

}  // namespace

Signal Mixdown(const Recipe& recipe) {
    Signal mix = MixNotes(recipe);
    const bool loops = recipe.loopLength > 0;
    if (loops) mix = Wrapped(mix, Samples(recipe.loopLength));

    const double level = LoudestLevel(mix);
    if (level == 0) return {};
    const double gain = std::pow(10, recipe.loudness / 20) / level;
    for (double& sample : mix) sample = Limited(gain * sample);

    if (!loops) EndInSilence(mix);
    return mix;
}

}  // namespace Synth
