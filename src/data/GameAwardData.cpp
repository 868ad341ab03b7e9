/*
 * Turns rewards into changes of the user's data, draws what a finished match pays, and merges
 * reward lists. The settlement draw only returns a list; nothing is credited until it is passed to
 * GetAwards. What a reward's `num` means depends on its type, which is why granting and merging
 * both branch on it.
 */
#include "data/GameAwardData.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/helpers/CommonTool.h"
#include "frame/helpers/Util.h"

namespace Kestova::GameAwardData {
namespace {

using Entries = std::vector<XmlConfig::GameSettleAwardData>;

// Returns an index into `entries`, drawn by their `pro` weights. The weights are pushed in the
// order of the entries, so the index fits both lists.
size_t DrawEntry(const Entries& entries) {
    std::vector<int> weights;
    for (const XmlConfig::GameSettleAwardData& entry : entries) weights.push_back(entry.pro);
    return MKBasic::Common::CommonTool::RandomNumArr(weights);
}

/// None when the group does not pay this time.
std::optional<int> DrawCount(const XmlConfig::GetAwardData& group) {
    if (!Util::RandomBool(group.allPro)) return std::nullopt;
    // `count` must hold two numbers, the bounds of the draw; `at` throws when one is absent.
    return Util::RandomInt(group.count.at(0), group.count.at(1));
}

}  // namespace

void GetAward(const AwardItem& item) {
    UserData& user = UserData::Instance();
    switch (item.type) {
        // A negative amount is credited as its absolute value, so this path never takes gold or
        // coupons away.
        case EAwardType::Gold: return user.UpdateGold(std::abs(item.num));
        case EAwardType::Coupon: return user.UpdateCoupon(std::abs(item.num));
        case EAwardType::Goods: return user.goodsDatas.AddGoods(item.kind, item.num);
        // `num` is the new level itself, not a step to add to the old one.
        case EAwardType::Grading: return user.SetGradingLevel(item.num);
        case EAwardType::RoleSkin:
        case EAwardType::BallSkin:
        // A skin may be named by either field: kind 0 with num 7 buys skin 7, while kind 5 with
        // num 1 buys skin 5.
        case EAwardType::SceneSkin: user.BuyProbationSkin(item.kind != 0 ? item.kind : item.num, {}, true); return;
        case EAwardType::Skill: return;
    }
}

void GetAwards(const std::vector<AwardItem>& items) {
    for (const AwardItem& item : items) GetAward(item);
}

std::vector<AwardItem> GetGameSettleAward() {
    const int grading = UserData::Instance().MyRoleData->gradingLevel.Value();
    const auto& rows = GameConfigMgr::GameSettleAward->GameSettleAwardItem;
    const auto row = std::ranges::find_if(rows, [grading](const auto& band) { return band.dan.Includes(grading); });
    std::vector<AwardItem> rewards;
    if (row == rows.end()) {
        Log::Error("curAward is  null");
        return rewards;
    }
    // The first group pays so many single things; the second pays that many of each entry that wins a draw of its own.
    for (int left = DrawCount(row->GetOneData()).value_or(0); left > 0; --left) {
        const Entries entries = row->GetAwardOneData();
        const XmlConfig::GameSettleAwardData& entry = entries.at(DrawEntry(entries));
        rewards.push_back({entry.type, entry.kind, 0, 1});
    }
    if (const std::optional<int> count = DrawCount(row->GetTwoData())) {
        const Entries entries = row->GetAwardTwoData();
        for (size_t index = 0; index < entries.size(); ++index) {
            // Each entry is compared with a new draw, so none, some or all of them may win. With
            // weights 1 and 3, the first wins its draw one time in four, whatever happens to the
            // second.
            if (DrawEntry(entries) == index) rewards.push_back({entries[index].type, entries[index].kind, 0, *count});
        }
    }
    return rewards;
}

std::vector<AwardItem> AwardItemCombine(const std::vector<AwardItem>& data) {
    OrderedMap<EAwardType, OrderedMap<int, int>> amounts;
    for (const AwardItem& item : data) {
        // Gold 5, three goods of kind 2 and gold 7 become gold 12 and the three goods. The frame
        // level is not part of the key and is reset to 0 in the merged reward.
        if (item.IsQuantity()) amounts[item.type][item.kind] += item.num;
    }
    std::vector<AwardItem> merged;
    for (const auto& [type, byKind] : amounts) {
        for (const auto& [kind, amount] : byKind) merged.push_back({type, kind, 0, amount});
    }
    for (const AwardItem& item : data) {
        // The comparison covers all four fields: an exact repeat is dropped, while the same skin
        // with another level stays as a second reward.
        if (!item.IsQuantity() && std::ranges::count(merged, item) == 0) merged.push_back(item);
    }
    return merged;
}

}  // namespace Kestova::GameAwardData
