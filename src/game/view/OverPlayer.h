#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// Shows a pooled effect that follows a player, `height` court units above the feet.
Ref<Node> ShowOverPlayer(const std::string& key, EPlayerChair chair, float height, float seconds);

}  // namespace Kestova
