/*
 * Reads a sound file into a flat list of notes timed in seconds. RecipeReader walks the root's
 * children in order: instruments are stored by name, while playing elements copy a model note,
 * fill in its time and pitch and pass it to Add. The walk is a single pass, so an instrument must
 * be defined or included before an element uses it. Notes share their instrument instead of
 * copying its tones.
 */
#include <map>
#include <string>

#include <fmt/format.h>

#include "Element.h"
#include "Notation.h"
#include "Recipe.h"
#include "Signal.h"

namespace Synth {
namespace {

constexpr Range Hertz{1, 20000};
constexpr Range Ratio{0.01, 64};
constexpr Range Semitones{-60, 60};
constexpr Range Level{0, 20};
constexpr Range Share{0, 1};
constexpr Range Beats{0, 600};
// Values reach int through a cast that drops the fraction, so 2.7 counts as 2. The low end of 1
// ensures at least one round or note.
constexpr Range Count{1, 2000};
/// No edge is shorter than half a millisecond, so no note can start or stop with a click.
constexpr Range Slope{0.0005, 30};

Filter ReadFilter(const Element& element) {
    element.Allow("pass cutoff resonance");
    return {element.Choice<Pass>("pass", {"low", "high", "band"}), element.Curve("cutoff", Hertz),
            element.Number("resonance", {0.3, 60}, 0.7)};
}

Modulator ReadModulator(const Element& element) {
    element.Allow("ratio depth");
    return {element.Number("ratio", Ratio), element.Curve("depth", Level)};
}

// The caller gives the range of the depth, because vibrato counts it in semitones and tremolo as a
// share of the level.
Wobble ReadWobble(const Element& element, Range depth) {
    element.Allow("rate depth");
    return {element.Curve("rate", {0, 500}), element.Curve("depth", depth)};
}

// A written decay makes the tone die away, as sustain then defaults to 0. Without one, sustain
// defaults to 1 and the decay changes nothing.
Envelope ReadEnvelope(const Element& element) {
    return {.attack = element.Number("attack", Slope, 0.002),
            .decay = element.Number("decay", Slope, 1),
            .sustain = element.Number("sustain", Share, element.Has("decay") ? 0 : 1),
            .release = element.Number("release", Slope, 0.05)};
}

Tone ReadTone(const Element& element) {
    if (element.Name() != "Tone") element.FailAsUnknown();
    element.Allow("wave pitch ratio bend level attack decay sustain release drive");
    Tone tone{.wave = element.Choice<Wave>("wave", {"sine", "triangle", "saw", "square", "noise"}),
              .ratio = element.Number("ratio", Ratio, 1),
              .bend = element.Curve("bend", Semitones, 0),
              .level = element.Curve("level", Level, 1),
              .envelope = ReadEnvelope(element),
              .drive = element.Number("drive", Level, 0)};
    if (element.Has("pitch")) tone.pitch = element.Curve("pitch", Hertz);
    // Filters add up and keep their written order, in which the sound passes through them; a
    // second modulator, vibrato or tremolo replaces the first.
    for (const Element& child : element.Children()) {
        if (child.Name() == "Filter") {
            tone.filters.push_back(ReadFilter(child));
        } else if (child.Name() == "Modulator") {
            tone.modulator = ReadModulator(child);
        } else if (child.Name() == "Vibrato") {
            tone.vibrato = ReadWobble(child, Semitones);
        } else if (child.Name() == "Tremolo") {
            tone.tremolo = ReadWobble(child, Share);
        } else {
            child.FailAsUnknown();
        }
    }
    return tone;
}

std::shared_ptr<const Instrument> ReadTones(const Element& element) {
    Instrument tones;
    for (const Element& child : element.Children()) tones.push_back(ReadTone(child));
    if (tones.empty()) element.Fail(fmt::format("<{}> needs a <Tone>", element.Name()));
    return std::make_shared<Instrument>(std::move(tones));
}

/// Spells a <Sound> out as single notes.
class RecipeReader {
public:
    explicit RecipeReader(const Element& root) {
        root.Allow("loudness tempo loop room echo");
        // Seconds per beat: a tempo of 120 gives 0.5. The loop, the echo delay and the children
        // all need it, so it comes first.
        beat = 60 / root.Number("tempo", {20, 600}, 60);
        recipe = {.loudness = root.Number("loudness", {-60, -6}),
                  .loopLength = beat * root.Number("loop", {0.1, Beats.high}, 0),
                  .roomDecay = root.Number("room", {0.1, 6}, 1),
                  .echoDelay = beat * root.Number("echo", {0.01, 2}, 0.15)};
        for (const Element& child : root.Children()) Read(child);
        if (recipe.notes.empty()) root.Fail("the sound has no notes");
    }

    Recipe Take() { return std::move(recipe); }

private:
    void Read(const Element& element) {
        if (element.Name() == "Include") return Include(element);
        if (element.Name() == "Play") return Play(element);
        if (element.Name() == "Layer") return Layer(element);
        if (element.Name() == "Scatter") return Scatter(element);
        Define(element);
    }

    void Include(const Element& element) {
        element.Allow("file");
        const std::filesystem::path path = element.Path().parent_path() / (element.Text("file") + ".instruments");
        if (!is_regular_file(path)) element.Fail(fmt::format("there is no file {}", path.string()));
        // Only definitions are taken, so an instruments file cannot play notes or include further
        // files.
        for (const Element& child : Element::Load(path, "Instruments").Children()) Define(child);
    }

    void Define(const Element& element) {
        if (element.Name() != "Instrument") element.FailAsUnknown();
        element.Allow("name");
        // An existing entry is left alone and reported by emplace, so a name clash fails even
        // between a recipe and its included files.
        if (!instruments.emplace(element.Text("name"), ReadTones(element)).second) {
            element.Fail(fmt::format("there is already an instrument '{}'", element.Text("name")));
        }
    }

    void Play(const Element& element) {
        element.Allow("instrument at level reverb echo step gate repeat transpose");
        const Note model = ModelNote(element, FindInstrument(element));
        const Pattern pattern = ReadPattern(element);
        const double step = beat * element.Number("step", {0.005, 16}, 0.25);
        const double gate = element.Number("gate", Share, 0.9);
        const double transposition = Interval(element.Number("transpose", Semitones, 0));
        const int repeats = static_cast<int>(element.Number("repeat", Count, 1));
        for (const double at : element.Numbers("at", Beats, 0)) {
            for (int round = 0; round < repeats; ++round) {
                for (const Pattern::Stroke& stroke : pattern.strokes) {
                    Note note = model;
                    // At tempo 120 a step of 0.25 beats lasts 0.125 s. In the second round of an
                    // 8-step pattern, a stroke at step 2 starts (8 + 2) * 0.125 = 1.25 s after
                    // `at`.
                    note.start = at * beat + (round * pattern.steps + stroke.step) * step;
                    // The gate shortens only the last step: a stroke of 2 steps with gate 0.9 is
                    // held for 1.9 steps.
                    note.held = (stroke.length - 1 + gate) * step;
                    note.hertz = stroke.hertz * transposition;
                    note.level *= stroke.level;
                    Add(element, note);
                }
            }
        }
    }

    // The tones are written inside the element and built once for all its times. No pitch is set
    // on the note, so tones without their own pitch follow ConcertPitch.
    void Layer(const Element& element) {
        element.Allow("at level reverb echo hold");
        Note note = ModelNote(element, ReadTones(element));
        note.held = beat * element.Number("hold", Beats, 1);
        for (const double at : element.Numbers("at", Beats, 0)) {
            note.start = at * beat;
            Add(element, note);
        }
    }

    // The notes thin out and soften towards the end, as applause and falling sparks do.
    void Scatter(const Element& element) {
        element.Allow("instrument at level reverb echo hold count over low high");
        const Note model = ModelNote(element, FindInstrument(element));
        const double at = element.Number("at", Beats, 0);
        const double span = element.Number("over", Beats);
        const double hold = element.Number("hold", Beats, 1);
        const double low = element.Has("low") ? ReadPitch(element, element.Text("low")) : ConcertPitch;
        const double high = element.Has("high") ? ReadPitch(element, element.Text("high")) : low;
        for (int left = static_cast<int>(element.Number("count", Count)); left > 0; --left) {
            // The square root crowds the starts towards the beginning: a draw of 0.25 gives 0.5
            // and one of 0.81 gives 0.1, so about three quarters of the notes fall in the first
            // half. The order of the draws matters, as moving one changes the notes of existing
            // recipes.
            const double lateness = 1 - std::sqrt(dice.Between(0, 1));
            Note note = model;
            note.start = beat * (at + span * lateness);
            note.held = beat * hold * dice.Between(0.6, 1);
            // Spreads the pitch evenly in intervals: from 220 to 880 Hz, a draw of 0.5 gives 440.
            // With no `high` the ratio is 1 and the pitch stays at `low`.
            note.hertz = low * std::pow(high / low, dice.Between(0, 1));
            note.level *= dice.Between(0.5, 1) * (1 - 0.7 * lateness);
            Add(element, note);
        }
    }

    void Add(const Element& element, const Note& note) {
        // Compares whole samples, so that a rounding error in the beat sums cannot let a note on
        // the loop's end pass as one just before it.
        if (recipe.loopLength > 0 && Samples(note.start) >= Samples(recipe.loopLength)) {
            element.Fail("a note starts after the end of the loop");
        }
        if (note.start > Beats.high * beat) element.Fail(fmt::format("a note starts after beat {}", Beats.high));
        recipe.notes.push_back(note);
    }

    std::shared_ptr<const Instrument> FindInstrument(const Element& element) const {
        const auto found = instruments.find(element.Text("instrument"));
        if (found == instruments.end())
            element.Fail(fmt::format("unknown instrument '{}'", element.Text("instrument")));
        return found->second;
    }

    static Note ModelNote(const Element& element, std::shared_ptr<const Instrument> instrument) {
        return {.instrument = std::move(instrument),
                .level = element.Number("level", Level, 1),
                .reverb = element.Number("reverb", Share, 0),
                .echo = element.Number("echo", Share, 0)};
    }

    Recipe recipe;
    /// In seconds.
    double beat;
    std::map<std::string, std::shared_ptr<const Instrument>> instruments;
    // Starts from the same state in each reader, so a recipe scatters its notes alike on each run.
    Dice dice;
};

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& path) {
    return RecipeReader(Element::Load(path, "Sound")).Take();
}

}  // namespace Synth
