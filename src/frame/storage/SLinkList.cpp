/*
 * Keeps a list's order in a vector and mirrors it in the store as links between keys. A change
 * alters the vector first and then rewrites the links around the altered positions from it, so the
 * link writers must not run before the vector has its new order. Read goes the other way and
 * rebuilds the vector by following the next links from the origin. The previous links are written
 * but not needed for that.
 */
#include "frame/storage/SLinkList.h"

#include <algorithm>
#include <set>

namespace MKBasic::Common {
namespace {

constexpr std::string_view OriginStrFormat = "{0}_Origin";
constexpr std::string_view MaxIdFormat = "{0}_MaxId";
constexpr std::string_view KeyFormat = "{0}_{1}";
constexpr std::string_view NextFormat = "{0}_n";
constexpr std::string_view PreviousFormat = "{0}_p";

}  // namespace

void SLinkListBase::Read() {
    items.clear();
    std::string next = sb->GetSrting(fmt::format(OriginStrFormat, key), {});
    maxid = sb->GetInt(fmt::format(MaxIdFormat, key), 0);

    // Damaged links could run in a circle.
    std::set<std::string> seen;
    // A missing link reads as empty and ends the list. Links that run a, b, a give the list a, b.
    while (!next.empty() && seen.insert(next).second) {
        items.emplace_back(MakeItem())->Init(sb, next);
        next = sb->GetSrting(fmt::format(NextFormat, next), {});
    }
}

void SLinkListBase::Delete() {
    if (!items.empty()) {
        for (const auto& item : items) {
            sb->ListDeleteItem(item->Key());
            DeleteItem(*item);
        }
        items.clear();
        // With no items left, this deletes the origin key.
        WriteOrigin();
    }
    sb->Delete(fmt::format(MaxIdFormat, key));
}

SBase& SLinkListBase::Append() {
    items.push_back(CeartNew());
    if (Count() == 1) {
        WriteOrigin();
    } else {
        // With three items now, this writes the next link of item 1 and the previous link of item
        // 2.
        WriteNext(Count() - 2);
        WritePrevious(Count() - 1);
    }
    return *items.back();
}

SBase& SLinkListBase::Prepend() {
    std::unique_ptr<SBase> item = CeartNew();
    items.insert(items.begin(), std::move(item));
    if (Count() > 1) {
        WritePrevious(1);
        WriteNext(0);
    }
    // The first item has changed whether or not the list was empty.
    WriteOrigin();
    return *items.front();
}

void SLinkListBase::Remove(const SBase& item) {
    const std::optional<int> index = FindNode(item);
    if (!index) return;

    // The server is told while the item's values can still be read, and before any link changes.
    sb->ListDeleteItem(items[*index]->Key());
    // Kept until the end, because its key is still needed below and the caller's reference may be
    // to this very object.
    const std::unique_ptr<SBase> removed = std::move(items[*index]);
    items.erase(items.begin() + *index);
    // Removing index 2 gives the empty stretch 2 to 1, so the next link of item 1 and the previous
    // link of the new item 2 are written.
    WriteLinksBetween(*index, *index - 1);
    DeleteItem(*removed);
}

void SLinkListBase::MoveTo(const SBase& item, int index) {
    const std::optional<int> from = FindNode(item);
    if (!from || index < 0 || index >= Count() || index == *from) return;

    const auto moved = items.begin() + *from;
    const auto target = items.begin() + index;
    if (moved < target) {
        // Moving b from 1 to 3 in a, b, c, d gives a, c, b, d: it stands in front of d, at index
        // 2.
        std::rotate(moved, moved + 1, target);
    } else {
        // Moving d from 3 to 1 in a, b, c, d gives a, d, b, c.
        std::rotate(target, moved, moved + 1);
    }
    WriteLinksBetween(std::min(*from, index), std::max(*from, index));
}

void SLinkListBase::Switch(const SBase& first, const SBase& second) {
    const std::optional<int> one = FindNode(first);
    const std::optional<int> other = FindNode(second);
    if (!one || !other) return;

    std::swap(items[*one], items[*other]);
    WriteLinksBetween(std::min(*one, *other), std::max(*one, *other));
}

std::optional<int> SLinkListBase::FindNode(const SBase& item) const {
    // Compares keys, not addresses, so another object bound to the same key finds the item too.
    const auto found = std::ranges::find(items, item.Key(), &SBase::Key);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

std::unique_ptr<SBase> SLinkListBase::CeartNew() {
    // The stored number is the next free one. It is saved at once and not lowered by a removal, so
    // a reload does not give a key out twice.
    const int id = maxid++;
    sb->SetInt(fmt::format(MaxIdFormat, key), maxid);
    std::unique_ptr<SBase> item = MakeItem();
    item->Init(sb, fmt::format(KeyFormat, key, id));
    return item;
}

void SLinkListBase::DeleteItem(SBase& item) {
    item.Delete();
    sb->Delete(fmt::format(NextFormat, item.Key()));
    sb->Delete(fmt::format(PreviousFormat, item.Key()));
}

void SLinkListBase::WriteOrigin() {
    WriteLink(fmt::format(OriginStrFormat, key), 0);
}

void SLinkListBase::WriteNext(int index) {
    WriteLink(fmt::format(NextFormat, items[index]->Key()), index + 1);
}

void SLinkListBase::WritePrevious(int index) {
    WriteLink(fmt::format(PreviousFormat, items[index]->Key()), index - 1);
}

void SLinkListBase::WriteLink(const std::string& linkKey, int target) {
    // A target outside the list means that there is no neighbour, as after the last item or before
    // the first.
    if (target >= 0 && target < Count()) {
        sb->SetSrting(linkKey, items[target]->Key());
    } else {
        sb->Delete(linkKey);
    }
}

// Every link into, within and out of a stretch of items. An empty stretch is the gap that a removal left.
void SLinkListBase::WriteLinksBetween(int first, int last) {
    // Starts one item early for the link into the stretch. For 1 to 2 in a list of five it writes
    // the next links of 0 to 2 and the previous links of 1 to 3.
    for (int index = first - 1; index <= last; ++index) {
        if (index >= 0) WriteNext(index);
        if (index + 1 < Count()) WritePrevious(index + 1);
    }
    if (first == 0) WriteOrigin();
}

}  // namespace MKBasic::Common
