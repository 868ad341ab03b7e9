#pragma once

#include "data/tables/RewardTables.h"
#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Kestova {

/// The rules of one lottery box: what it pays, and its daily count and cooldown, which stay on the device.
class LotteryBox {
public:
    explicit LotteryBox(const XmlConfig::ShopListStruct& row) : row(row) {}

    /// The purchases left today. The first look on a new day fills them up.
    int GetBuyCount() const;
    void BuyThisBox() const;
    /// What today's purchases have made of the special button's price.
    int SpecialPrice(int firstPrice) const { return firstPrice + row.addcpupon * (DailyLimit() - GetBuyCount()); }
    int DailyLimit() const { return row.openNumebr.at(0); }

    void StartCooldown() const;
    bool IsCoolingDown() const;
    /// Whole seconds to the end of the cooldown; negative after it.
    int64_t GurInetime() const { return std::chrono::duration_cast<std::chrono::seconds>(CooldownLeft()).count(); }

    /// Draws that many times, grants the winnings and returns them: gold, coupons, then the fragments of each skill.
    std::vector<AwardItem> Open(int draws) const;

    /// `range` + 1 times in 101.
    static bool CalculateProbability(int range);

private:
    bool IsCurDay() const;
    void StartNewDay() const;
    Ticks CooldownLeft() const;
    Ticks Interval() const;

    std::string DayKey() const { return fmt::format("ButBoxDay{0}", row.kind); }
    std::string CountKey() const { return fmt::format("thisBoxBuyCount_{0}", row.kind); }
    std::string CooldownKey() const { return fmt::format("thisBoxintervalTime_{0}", row.kind); }

    const XmlConfig::ShopListStruct& row;
};

}  // namespace Kestova
