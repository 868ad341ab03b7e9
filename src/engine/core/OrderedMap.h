#pragma once

#include <utility>
#include <vector>

#include "engine/core/Failure.h"

namespace Engine {

/// A map that is walked in the order of insertion. It searches linearly, which suits the tens of entries that the
/// game's maps have. As in a vector, adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// A missing key is a `Failure`.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value) FailOnMissing(key);
        return *value;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    /// False, and nothing changes, when the key is there already.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    [[noreturn]] static void FailOnMissing(const Key& key) {
        if constexpr (std::is_arithmetic_v<Key> || std::is_convertible_v<Key, std::string_view>) {
            Fail("a map has no key {}", key);
        } else {
            Fail("a map lacks a key");
        }
    }

    std::vector<Entry> entries;
};

}  // namespace Engine
