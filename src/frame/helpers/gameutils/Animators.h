/*
 * Declares a check for an animator state, which needs `Animator` only by name.
 */
#pragma once

#include "engine/Engine.h"

namespace Engine {
class Animator;
}

namespace GameUtils {

bool IsHasAnimatorClips(const Animator& animator, std::string_view aniName);

}  // namespace GameUtils
