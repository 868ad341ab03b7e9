#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace Synth {

/// The finished sound: at the recipe's loudness, below full scale, and either ending in silence or joining its own
/// start. Empty when nothing in the recipe can be heard.
Signal Mixdown(const Recipe& recipe);

}  // namespace Synth
