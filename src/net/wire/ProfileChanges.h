#pragma once

#include <algorithm>

#include "net/wire/ProfileRecords.h"

// The arithmetic of a profile's changes, which the game and the server must do alike. The numbers come from a peer, so
// they wrap round and never overflow.
namespace KestovaTCP {

/// Within a list deletions come first, then insertions, then updates. An insertion replaces an item of its key, and an
/// update of an item that is not there does nothing. The account block is never applied.
void Apply(UserData& profile, UserDataChange change);

/// Takes as much from the front of the change as is sure to fit into one message. Applying the pieces in turn is the
/// same as applying the whole.
UserDataChange TakeMessageful(UserDataChange& change);
/// Joins such pieces again.
void Append(UserDataChange& change, UserDataChange piece);

template <class Number>
Number Plus(Number first, Number second) {
    return static_cast<Number>(static_cast<uint64_t>(first) + static_cast<uint64_t>(second));
}

template <class Number>
Number Minus(Number first, Number second) {
    return static_cast<Number>(static_cast<uint64_t>(first) - static_cast<uint64_t>(second));
}

/// Visits the 32-bit fields of a block, with their names.
void ForEachInt(auto& block, auto visit) {
    auto pick = [&]<class T>(std::string_view name, T& value, auto...) {
        if constexpr (std::is_same_v<T, int32_t>) visit(name, value);
    };
    block.Fields(pick);
}

/// Sets each of an item's values to what `combine` makes of it and the other item's.
template <class Item>
void CombineValues(Item& item, Item other, auto combine) {
    const auto withOwn = [&](auto&... own) {
        std::apply([&](auto&... others) { ((own = combine(own, others)), ...); }, other.Values());
    };
    std::apply(withOwn, item.Values());
}

/// The update that turns `before` into `now`.
template <class Item>
Item Difference(Item now, const Item& before) {
    CombineValues(now, before, [](auto first, auto second) { return Minus(first, second); });
    return now;
}

/// Hands `visit` a blank item of each list.
void ForEachList(auto visit) {
    visit(SkillData::Skill());
    visit(TaskData::Task());
    visit(GoodsData::GoodItem());
    visit(RoleData::Role());
    visit(ProbationSkinData::Skin());
    visit(SkillSlotsData::SkillSlotsKind());
    visit(TalentSkillData::TalentItem());
}

template <class Item>
std::vector<Item>& ListOf(UserData& profile) {
    return std::get<std::vector<Item>&>(
        std::tie(profile.skillData.skillList, profile.taskData.taskList, profile.goodsData.goodItemList,
                 profile.roleData.roleList, profile.probationSkinData.probationSkinList,
                 profile.skillSlotsData.skillSlotsKindList, profile.talentSkillData.talentItemList));
}

template <class Item>
ListChange<Item>& ListOf(UserDataChange& change) {
    return std::get<ListChange<Item>&>(std::tie(change.skillDataChange, change.taskDataChange, change.goodsDataChange,
                                                change.roleDataChange, change.probationSkinDataChange,
                                                change.skillSlotsDataChange, change.talentSkillDataChange));
}

template <class Item>
auto HasKeyOf(const Item& item) {
    return [key = item.Key()](const Item& other) { return other.Key() == key; };
}

/// Erases the first item that has this one's key.
template <class Item>
void EraseKey(std::vector<Item>& list, const Item& item) {
    if (const auto found = std::ranges::find_if(list, HasKeyOf(item)); found != list.end()) list.erase(found);
}

}  // namespace KestovaTCP
