#pragma once

#include <optional>
#include <vector>

#include "frame/storage/StoredValue.h"

namespace MKBasic::Common {

/// The part of a stored list that does not depend on its items' type. In the store the list is doubly linked by keys:
/// "_Origin" names the first item, and an item's "_n" and "_p" its neighbours. Items are numbered from "_MaxId".
class SLinkListBase : public SBase {
public:
    int Count() const { return static_cast<int>(items.size()); }

    // An item is known by its key. Nothing happens for one that is not in the list.
    void Remove(const SBase& item);
    /// Puts the item in front of the one at `index`.
    void MoveTo(const SBase& item, int index);
    void Switch(const SBase& first, const SBase& second);
    /// The item's position.
    std::optional<int> FindNode(const SBase& item) const;

    void Read() override;
    void Write() override {}
    void Delete() override;

protected:
    virtual std::unique_ptr<SBase> MakeItem() const = 0;

    SBase& Append();
    SBase& Prepend();

    std::vector<std::unique_ptr<SBase>> items;

private:
    std::unique_ptr<SBase> CeartNew();
    void DeleteItem(SBase& item);

    // Each writes one link as the order in memory has it.
    void WriteOrigin();
    void WriteNext(int index);
    void WritePrevious(int index);
    void WriteLink(const std::string& linkKey, int target);
    void WriteLinksBetween(int first, int last);

    int maxid = 0;
};

/// A stored list of records or values. A new item has its defaults; the caller then sets its fields.
template <class T>
class SLinkList final : public SLinkListBase {
public:
    using Item = Engine::Ref<T>;

    Item AddLast() { return static_cast<T&>(Append()); }
    Item AddFirst() { return static_cast<T&>(Prepend()); }

    Item GetNode(int index) const {
        return index >= 0 && index < Count() ? static_cast<T*>(items[index].get()) : nullptr;
    }

    std::vector<Item> ToList() const {
        std::vector<Item> list;
        list.reserve(Count());
        for (int index = 0; index < Count(); ++index) list.push_back(GetNode(index));
        return list;
    }

    template <class Match>
    Item Find(Match match) const {
        for (const Item& item : ToList()) {
            if (item && match(*item)) return item;
        }
        return nullptr;
    }

    /// Stops after the first item for which the action returns false. The action may change the list.
    template <class Visit>
    void ForEach(Visit action) const {
        Find([&](T& item) { return !action(item); });
    }

private:
    std::unique_ptr<SBase> MakeItem() const override { return std::make_unique<T>(); }
};

}  // namespace MKBasic::Common
