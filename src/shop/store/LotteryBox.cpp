/*
 * Rolls the draws of a lottery box, pays the winnings into the profile, and keeps the daily count
 * and the cooldown in the settings store. Everything that changes lives in that store or the
 * profile, which is why even the writing methods are const. The count is read through GetBuyCount,
 * which first starts a new day if needed. Open touches neither count nor cooldown; those have
 * their own calls.
 */
#include "shop/store/LotteryBox.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"

namespace Kestova {
namespace {

constexpr int MostPurchasesLeft = 9999;

struct Winnings {
    int gold = 0;
    int coupons = 0;
    /// By skill, in the order in which they were won.
    OrderedMap<const XmlConfig::GameSkill*, int> fragments;
};

// Each candidate gets a roll of its own, so one draw can win several things or nothing. The lists
// run parallel to gettingThings and must be as long, since `at` throws past the end.
void DrawOnce(const XmlConfig::ShopListStruct& row, Winnings& won) {
    for (size_t candidate = 0; candidate < row.gettingThings.size(); ++candidate) {
        if (!LotteryBox::CalculateProbability(row.gettingProbability.at(candidate))) continue;
        const auto type = static_cast<EAwardType>(row.gettingThings[candidate]);
        const int amount = row.gettingNumber.at(candidate);
        const int quality = row.grade.at(candidate);
        if (type == EAwardType::Gold) won.gold += amount;
        if (type == EAwardType::Coupon) won.coupons += amount;
        // Quality 0 wins no fragments. The key is the address of the skill's row, so hits on the
        // same row add up: 3 and then 5 make one entry of 8.
        if (type == EAwardType::Skill && quality != 0)
            won.fragments[&GameConfigMgr::SkillsUpgrading->GetDataByQuality(quality)] += amount;
    }
}

}  // namespace

int LotteryBox::GetBuyCount() const {
    if (!IsCurDay()) StartNewDay();
    return SettingsStore::Current().GetInt(CountKey());
}

void LotteryBox::BuyThisBox() const {
    // GetBuyCount refills on a new day before one is taken off. At 0 left, the -1 is clamped back
    // to 0.
    SettingsStore::Current().SetInt(CountKey(), Clamp(GetBuyCount() - 1, 0, MostPurchasesLeft));
}

bool LotteryBox::IsCurDay() const {
    const std::optional<DateTime> firstLook = DateTime::TryParse(SettingsStore::Current().GetString(DayKey()));
    // A missing or unreadable stamp counts as another day, so a box that was never looked at
    // starts with its full limit.
    return firstLook && firstLook->Date() == UserData::GetToDay().Date();
}

void LotteryBox::StartNewDay() const {
    SettingsStore::Current().SetString(DayKey(), UserData::GetToDay().ToString());
    SettingsStore::Current().SetInt(CountKey(), DailyLimit());
}

void LotteryBox::StartCooldown() const {
    SettingsStore::Current().SetString(CooldownKey(), (Calendar::Now() + Interval()).ToString());
}

// An end that is further off than a whole cooldown comes from a clock that was put back.
bool LotteryBox::IsCoolingDown() const {
    const Ticks left = CooldownLeft();
    // With an interval of 600 s, 600 s left still counts as cooling down, while 0 s or 601 s does
    // not.
    return left > Ticks::zero() && left <= Interval();
}

Ticks LotteryBox::CooldownLeft() const {
    return DateTime::TryParse(SettingsStore::Current().GetString(CooldownKey())).value_or(DateTime{}) - Calendar::Now();
}

Ticks LotteryBox::Interval() const {
    return std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(row.intervalTime));
}

std::vector<AwardItem> LotteryBox::Open(int draws) const {
    Winnings won;
    // All draws are summed before anything is granted, so wins of 50 and 30 gold become one reward
    // of 80 and one profile update.
    for (int draw = 0; draw < draws; ++draw) DrawOnce(row, won);

    UserData& user = UserData::Instance();
    std::vector<AwardItem> rewards;
    if (won.gold > 0) {
        rewards.push_back({EAwardType::Gold, 0, 0, won.gold});
        user.UpdateGold(won.gold);
    }
    if (won.coupons > 0) {
        rewards.push_back({EAwardType::Coupon, 0, 0, won.coupons});
        user.UpdateCoupon(won.coupons);
    }
    for (const auto& [skill, count] : won.fragments) {
        rewards.push_back({EAwardType::Skill, skill->Kind, skill->quality, count});
        user.AddSkillDebris(skill->Kind, count);
    }
    return rewards;
}

bool LotteryBox::CalculateProbability(int range) {
    // A range of 100 or more wins every time, and only a negative one never does.
    return Random::Range(0, 101) <= range;
}

}  // namespace Kestova
