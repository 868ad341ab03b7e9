#pragma once

#include "data/GameEnums.h"

namespace Kestova {

/// One reward, as every reward screen shows and grants it.
struct AwardItem {
    EAwardType type = EAwardType::Gold;
    /// Which skin, skill or good.
    int kind = 0;
    /// The colour of its frame.
    int level = 0;
    int num = 0;

    bool operator==(const AwardItem&) const = default;
};

}  // namespace Kestova
