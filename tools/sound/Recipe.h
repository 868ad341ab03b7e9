#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Signal.h"

namespace Synth {

/// A value over the seconds since its note began. It holds still before the first point and after the last.
struct Sweep {
    struct Point {
        double time, value;
    };

    double At(double time) const {
        return Between(time, [](double from, double to, double share) { return std::lerp(from, to, share); });
    }

    /// Moves by equal intervals in equal times, as the ear expects of a frequency.
    double HertzAt(double time) const {
        return Between(time, [](double from, double to, double share) { return from * std::pow(to / from, share); });
    }

    std::vector<Point> points;

private:
    double Between(double time, auto blend) const {
        const auto next = std::find_if(points.begin(), points.end(), [&](Point point) { return point.time > time; });
        if (next == points.begin()) return next->value;
        const Point last = *std::prev(next);
        if (next == points.end()) return last.value;
        return blend(last.value, next->value, (time - last.time) / (next->time - last.time));
    }
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Pass { Low, High, Band };

struct Filter {
    Pass pass;
    Sweep cutoff;
    double resonance;
};

/// A sine that shakes a tone's phase by `depth` radians, at `ratio` times its pitch.
struct Modulator {
    double ratio;
    Sweep depth;
};

/// A slow swing of pitch (in semitones) or of level (0 to 1).
struct Wobble {
    Sweep rate, depth;
};

/// Times are in seconds. The level falls from 1 towards `sustain` while the note is held, and to 0 after that.
struct Envelope {
    double attack, decay, sustain, release;
};

/// One oscillator with all that shapes it.
struct Tone {
    Wave wave;
    /// In hertz. Without it the tone follows the note that is played.
    std::optional<Sweep> pitch;
    double ratio;
    Sweep bend, level;
    Envelope envelope;
    double drive;
    std::optional<Modulator> modulator;
    std::optional<Wobble> vibrato, tremolo;
    std::vector<Filter> filters;
};

using Instrument = std::vector<Tone>;

struct Note {
    std::shared_ptr<const Instrument> instrument;
    double start = 0, held = 0;
    double hertz = ConcertPitch;
    double level = 1;
    /// The shares that are sent to the room and to the echo.
    double reverb = 0, echo = 0;
};

/// A sound as a list of notes, with all times in seconds.
struct Recipe {
    /// The level of the loudest tenth of a second, in decibels below full scale.
    double loudness;
    /// 0 for a sound that plays once.
    double loopLength;
    double roomDecay, echoDelay;
    std::vector<Note> notes;
};

/// Throws a `std::runtime_error` that names the file and line of the first fault.
Recipe ReadRecipe(const std::filesystem::path& path);

}  // namespace Synth
