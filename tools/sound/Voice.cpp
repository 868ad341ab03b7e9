/*
 * Renders a note by running each tone of its instrument through a Voice of its own and summing the
 * results. For each sample, Play takes an oscillator value, shapes it with drive, filters it and
 * scales it by the envelope, while Steer refreshes the slower settings every few samples. Phases,
 * filters and decay carry over from sample to sample, so a Voice is good for one Play.
 */
#include "Voice.h"

#include "Effects.h"

namespace Synth {
namespace {

/// Pitch, cutoff and modulation are worked out once in this many samples.
constexpr size_t SteeringSamples = 8;

double Fraction(double turns) {
    return turns - std::floor(turns);
}

/// A ramp whose drop is rounded over one sample on each side; a sharp one would fold back as false notes.
double Saw(double phase, double stride) {
    const double ramp = 2 * phase - 1;
    // Both bends meet at 0 where the phase wraps: -1 + 1 just after the drop and 1 - 1 just before
    // it.
    if (phase < stride) return ramp + std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) return ramp - std::pow(1 - (1 - phase) / stride, 2);
    return ramp;
}

/// Plays one tone of an instrument for one note.
class Voice {
public:
    Voice(const Tone& tone, const Note& note, Dice& dice) : tone(tone), note(note), dice(dice) {
        for (const Filter& filter : tone.filters) filters.emplace_back(filter.pass, filter.resonance);
    }

    Signal Play() {
        const Envelope& envelope = tone.envelope;
        // With no sustain the tone is inaudible once the decay is over, so a long hold is cut to
        // attack plus decay.
        const double ringing = envelope.sustain > 0 ? note.held : std::min(note.held, envelope.attack + envelope.decay);
        Signal signal(Samples(ringing + envelope.release));
        for (size_t index = 0; index < signal.size(); ++index) {
            const double time = Seconds(index);
            if (index % SteeringSamples == 0) Steer(time);
            double sample = Oscillate();
            // The division keeps a full-scale input at full scale. A drive of 0 is left out
            // because it would divide 0 by 0.
            if (tone.drive > 0) sample = std::tanh(tone.drive * sample) / std::tanh(tone.drive);
            for (Resonator& filter : filters) sample = filter.Next(sample);
            signal[index] = sample * Loudness(time, ringing);
        }
        return signal;
    }

private:
    void Steer(double time) {
        double bend = tone.bend.At(time);
        if (tone.vibrato) {
            vibratoPhase += tone.vibrato->rate.At(time) * Seconds(SteeringSamples);
            bend += tone.vibrato->depth.At(time) * std::sin(Turn * vibratoPhase);
        }
        stride = (tone.pitch ? tone.pitch->HertzAt(time) : note.hertz) * tone.ratio * Interval(bend) / SampleRate;
        if (tone.modulator) modulation = tone.modulator->depth.At(time) / Turn;
        for (size_t index = 0; index < filters.size(); ++index) {
            filters[index].Tune(tone.filters[index].cutoff.HertzAt(time));
        }
    }

    double Oscillate() {
        // The count of turns is not wrapped, since a modulator with a ratio such as 1.5 would jump
        // at each wrap.
        const double shake = tone.modulator ? modulation * std::sin(Turn * turns * tone.modulator->ratio) : 0;
        const double phase = Fraction(turns + shake);
        turns += stride;
        // An overtone of a high note may lie above what the sample rate can carry.
        if (stride >= 0.5) return 0;
        switch (tone.wave) {
            case Wave::Sine: return std::sin(Turn * phase);
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
            case Wave::Saw: return Saw(phase, stride);
            // Two saws half a turn apart: at phase 0.25 they give 0.5 + 0.5 = 1, and at 0.75 they
            // give -1.
            case Wave::Square: return Saw(Fraction(phase + 0.5), stride) - Saw(phase, stride);
            case Wave::Noise: return dice.Between(-1, 1);
        }
        return 0;
    }

    // Moves the decay and the tremolo on by one sample, so it must be called exactly once per
    // sample, in order.
    double Loudness(double time, double releaseTime) {
        const Envelope& envelope = tone.envelope;
        double level = tone.level.At(time);
        if (time < envelope.attack) {
            level *= time / envelope.attack;
        } else {
            level *= std::lerp(envelope.sustain, 1, undecayed);
            undecayed *= decayPerSample;
        }
        // Halfway through the release a quarter of the level is left.
        if (time > releaseTime) level *= std::pow(1 - (time - releaseTime) / envelope.release, 2);
        if (tone.tremolo) {
            tremoloPhase += tone.tremolo->rate.At(time) / SampleRate;
            level *= 1 - tone.tremolo->depth.At(time) * (1 - std::cos(Turn * tremoloPhase)) / 2;
        }
        return level;
    }

    const Tone& tone;
    const Note& note;
    Dice& dice;
    // Multiplied over `decay` seconds of samples, this comes to Inaudible. It reads `tone`, which
    // must stay declared before it.
    const double decayPerSample = std::pow(Inaudible, Seconds(1) / tone.envelope.decay);
    std::vector<Resonator> filters;
    /// Phases are counted in turns, and the stride in turns a sample.
    double turns = 0, stride = 0, modulation = 0, vibratoPhase = 0, tremoloPhase = 0;
    double undecayed = 1;
};

}  // namespace

Signal Perform(const Note& note, Dice& dice) {
    Signal signal;
    for (const Tone& tone : *note.instrument) MixInto(signal, Voice(tone, note, dice).Play());
    return signal;
}

}  // namespace Synth
