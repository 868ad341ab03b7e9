/*
 * Turns written notation into strokes timed in steps, and note names into hertz. ReadPattern cuts
 * the text into bars and words and hands each word to AddStep, which takes the pattern's step
 * count as the current position. Problems are reported through the element that holds the text.
 */
#include "Notation.h"

#include <fmt/format.h>

#include "Signal.h"

namespace Synth {
namespace {

/// A letter's place is its semitone within the octave.
constexpr std::string_view Letters = "C D EF G A B";
/// A4, counted from C0.
constexpr int ConcertSemitone = 4 * 12 + 9;
constexpr double SoftHit = 0.45;

// Lengthens the strokes that end exactly where the current step begins, so a tie after a chord
// holds all its notes, while a tie after a rest finds none and fails.
void Tie(const Element& element, Pattern& pattern) {
    bool isTied = false;
    for (Pattern::Stroke& stroke : pattern.strokes) {
        if (stroke.step + stroke.length != pattern.steps) continue;
        ++stroke.length;
        isTied = true;
    }
    if (!isTied) element.Fail(fmt::format("the tie at step {} follows no note", pattern.steps + 1));
}

void AddStep(const Element& element, std::string_view word, Pattern& pattern) {
    if (word == "-") {
        Tie(element, pattern);
    } else if (word == "x" || word == "o") {
        pattern.strokes.push_back({pattern.steps, 1, ConcertPitch, word == "x" ? 1 : SoftHit});
    } else if (word != ".") {
        for (const std::string& name : Split(word, "+")) {
            pattern.strokes.push_back({pattern.steps, 1, ReadPitch(element, name), 1});
        }
    }
    ++pattern.steps;
}

}  // namespace

Pattern ReadPattern(const Element& element) {
    Pattern pattern;
    std::vector<size_t> barLengths;
    for (const std::string& bar : Split(element.Content(), "|")) {
        const std::vector<std::string> words = Split(bar);
        // Empty bars are skipped and not counted, so a `|` may open or close the text.
        if (words.empty()) continue;
        barLengths.push_back(words.size());
        if (words.size() != barLengths.front()) {
            element.Fail(
                fmt::format("bar {} has {} steps, the first has {}", barLengths.size(), words.size(), barLengths[0]));
        }
        for (const std::string& word : words) AddStep(element, word, pattern);
    }
    if (pattern.strokes.empty()) element.Fail("there are no notes to play");
    return pattern;
}

double ReadPitch(const Element& element, std::string_view name) {
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !isAltered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        element.Fail(fmt::format("'{}' is not a note", name));
    }
    // `Bb3` gives 3 * 12 + 11 - 1 = 46, which is 11 below the 57 of A4, so about 233 Hz.
    int semitone = (name.back() - '0') * 12 + static_cast<int>(Letters.find(name[0]));
    if (isAltered) semitone += name[1] == '#' ? 1 : -1;
    return ConcertPitch * Interval(semitone - ConcertSemitone);
}

}  // namespace Synth
