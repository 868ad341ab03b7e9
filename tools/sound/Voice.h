#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace Synth {

/// One note on its instrument, dry and at level 1, from its start until it has died away.
Signal Perform(const Note& note, Dice& dice);

}  // namespace Synth
