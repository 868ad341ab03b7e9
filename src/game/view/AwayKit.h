#pragma once

#include "engine/Engine.h"

/// In a match of a role against itself, the right player wears the role's second kit, so that the two stay apart.
namespace Kestova::AwayKit {

/// Whether a match of these two roles needs it.
inline bool IsWanted(int leftKind, int rightKind) {
    return leftKind == rightKind;
}

/// Gives each part of the figure that has a second-kit picture ("TorsoAway" beside "Torso") that picture.
void PutOn(Node& figure);

}  // namespace Kestova::AwayKit
