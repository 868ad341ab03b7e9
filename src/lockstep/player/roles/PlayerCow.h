#pragma once

#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

/// A player with nothing of its own, for a figure that has no ultimate yet.
class PlayerCow final : public KestoPlayer {};

}  // namespace Kestova
