#pragma once

#include <string_view>
#include <vector>

#include "Element.h"

namespace Synth {

/// The notes written inside an element, with their times counted in steps.
struct Pattern {
    struct Stroke {
        int step;
        int length;
        double hertz;
        double level;
    };

    std::vector<Stroke> strokes;
    int steps = 0;
};

/// Each word is a step: a note (`F#4`), a chord (`C4+E4`), a hard or soft hit (`x`, `o`), a tie (`-`) or a rest (`.`).
/// `|` ends a bar; bars must be equally long, which catches a dropped step.
Pattern ReadPattern(const Element& element);

/// The pitch of a note such as `Bb3`, written in `element`.
double ReadPitch(const Element& element, std::string_view name);

}  // namespace Synth
