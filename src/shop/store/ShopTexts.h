#pragma once

/// What the shop says, as rows of the language table.
namespace Kestova::ShopTexts {

enum : int {
    GoldShort = 0,
    GradingTooLow = 1,
    UnlockedByAdverts = 2,
    CouponsShort = 37,
    Use = 530,
    InUse = 531,
    NotOpen = 4810,
    Bought = 4811,
    SoldOut = 4820,
    PurchasesLeft = 4821,
    CoolingDown = 4822,
    OneDraw = 4823,
    ManyDraws = 4824,
    SpecialPrice = 4825,
    DailyLimitReached = 4826,
    BoxRefilling = 4827,
    BoxCouponsShort = 4828,
    BoxGoldShort = 4829,
    BoxRewards = 4830,
    /// Followed by the other box's.
    BoxName = 4831,
    HoldingTooMany = 4834,
};

}  // namespace Kestova::ShopTexts
