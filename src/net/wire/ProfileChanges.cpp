/*
 * Applies changes to a profile, merges one change into another and cuts a large one into pieces.
 * Numbers are combined through Plus; list items are matched by key when applied, but just moved
 * when cut or merged. TakeMessageful leaves the remainder in its argument, so repeated calls work
 * through the lists from the front.
 */
#include "net/wire/ProfileChanges.h"

#include <utility>

namespace KestovaTCP {
namespace {

/// Of 16 bytes at most, which leaves room for all the other blocks.
constexpr size_t MostItemsInMessage = 900;

template <class Block>
void AddInts(Block& block, Block difference) {
    std::vector<int32_t> amounts;
    // The two walks must visit the fields in the same order, since amounts are paired by position
    // alone.
    ForEachInt(difference, [&](std::string_view, int32_t amount) { amounts.push_back(amount); });
    auto amount = amounts.begin();
    ForEachInt(block, [&](std::string_view, int32_t& number) { number = Plus(number, *amount++); });
}

/// To a profile, or to another change.
void AddBlocks(auto& target, const UserDataChange& change) {
    // An empty name means no change, so a change cannot clear a name.
    if (!change.playerData.name.empty()) target.playerData.name = change.playerData.name;
    target.playerData.taskUpdateTime = Plus(target.playerData.taskUpdateTime, change.playerData.taskUpdateTime);
    AddInts(target.playerData, change.playerData);
    AddInts(target.standingsData, change.standingsData);
    AddInts(target.superLeagueData, change.superLeagueData);
}

template <class Item>
void ApplyToList(std::vector<Item>& list, const ListChange<Item>& change) {
    // Deleting first lets a key in both del and insert end up held with the new item. Updates come
    // last, so they also reach items inserted here.
    for (const Item& item : change.del) EraseKey(list, item);
    for (const Item& item : change.insert) {
        const auto held = std::ranges::find_if(list, HasKeyOf(item));
        (held == list.end() ? list.emplace_back() : *held) = item;
    }
    for (const Item& item : change.update) {
        const auto held = std::ranges::find_if(list, HasKeyOf(item));
        if (held != list.end()) CombineValues(*held, item, [](auto value, auto more) { return Plus(value, more); });
    }
}

/// Moves items from the front of one list to the end of the other, for as long as there is room.
template <class Item>
void MoveItems(ListChange<Item>& from, ListChange<Item>& to, size_t& room) {
    // With room for 900, 500 deletions and 600 insertions, 500 and 400 are moved; 200 insertions
    // and all updates stay.
    for (const auto part : {&ListChange<Item>::del, &ListChange<Item>::insert, &ListChange<Item>::update}) {
        std::vector<Item>& items = from.*part;
        const size_t count = std::min(room, items.size());
        (to.*part).insert((to.*part).end(), items.begin(), items.begin() + count);
        items.erase(items.begin(), items.begin() + count);
        room -= count;
    }
}

}  // namespace

void Apply(UserData& profile, UserDataChange change) {
    AddBlocks(profile, change);
    ForEachList([&]<class Item>(const Item&) { ApplyToList(ListOf<Item>(profile), ListOf<Item>(change)); });
}

UserDataChange TakeMessageful(UserDataChange& change) {
    // The piece takes everything, and the lists are then swapped back. The numbers thus leave with
    // this piece and are not added again by the next.
    UserDataChange piece = std::exchange(change, {});
    size_t room = MostItemsInMessage;
    ForEachList([&]<class Item>(const Item&) {
        ListChange<Item>& rest = ListOf<Item>(change);
        std::swap(rest, ListOf<Item>(piece));
        MoveItems(rest, ListOf<Item>(piece), room);
        // The remainder starts with a fresh mask, which gains only the blocks that still hold
        // items.
        if (!rest.del.empty() || !rest.insert.empty() || !rest.update.empty()) change.MakeMask(Item::Block);
    });
    return piece;
}

void Append(UserDataChange& change, UserDataChange piece) {
    change.changeType |= piece.changeType;
    AddBlocks(change, piece);
    size_t room = SIZE_MAX;
    ForEachList([&]<class Item>(const Item&) { MoveItems(ListOf<Item>(piece), ListOf<Item>(change), room); });
}

}  // namespace KestovaTCP
