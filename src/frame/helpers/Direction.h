#pragma once

#include "engine/core/EnumNames.h"

namespace Kestova {

/// Where a point lies from another, as the helpers and the tables name it. Its numbers are stored and sent.
enum class EDirection { None, Left, Right, Up, Down, LeftUp, LeftDown, RightUp, RightDown };
ENUM_NAMES(EDirection, None, Left, Right, Up, Down, LeftUp, LeftDown, RightUp, RightDown)

}  // namespace Kestova
