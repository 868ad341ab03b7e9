#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// The live state of one equipped skill, as its icon shows it.
struct SkillProperty : Object {
    /// The share of the effect that remains.
    float TimePer = 0;
    int Count = 0;
    /// The skill has fired; with its kind.
    Event<EPlayerChair, int> OnUse;
};

}  // namespace Kestova
