/*
 * Looks for a state of the given name in the animator.
 */
#include "frame/helpers/gameutils/Animators.h"

#include "engine/anim/Animator.h"

namespace GameUtils {

bool IsHasAnimatorClips(const Animator& animator, std::string_view aniName) {
    return animator.HasState(aniName);
}

}  // namespace GameUtils
