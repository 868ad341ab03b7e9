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

    /// False where `num` may name a skin or a grading, which cannot be added up or doubled.
    bool IsQuantity() const {
        using enum EAwardType;
        return type == Gold || type == Coupon || type == Goods || type == Skill;
    }

    bool operator==(const AwardItem&) const = default;
};

}  // namespace Kestova
