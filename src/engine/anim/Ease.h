#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack, OutElastic, OutBounce,
};
ENUM_NAMES(Ease, Linear, Step,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack, OutElastic, OutBounce)
// clang-format on

/// The share of the way that is covered after a share of the time.
float Evaluate(Ease ease, float share);

}  // namespace Engine
