#pragma once

#include "data/GameDefine.h"
#include "data/GameEnums.h"
#include "engine/Engine.h"
#include "frame/config/CfgAttribute.h"

namespace Engine {
struct FieldText;
}

// The small syntaxes of the tables. Each is read when its table is, so a slip is reported with file and line.
namespace Kestova::XmlConfig {

using MKBasic::Common::CfgAttribute;

/// "x/y"; zero for a text without a slash.
struct Pair : Vector2 {
    bool Includes(int value) const { return x <= static_cast<float>(value) && static_cast<float>(value) <= y; }
};
struct IntPair : glm::ivec2 {};
/// "x/y/z"
struct Triple : Vector3 {};

/// Values joined by a separator.
template <char Separator, class T>
struct Joined : std::vector<T> {};

/// "[a,b][c,d]"
template <class T>
struct Groups : std::vector<Joined<',', T>> {};

/// A text for the player: "@" and a row of the language table, or the words themselves.
struct TableText {
    std::string Localised() const;

    std::string written;
};

void ParseField(const FieldText& field, Pair& value);
void ParseField(const FieldText& field, IntPair& value);
void ParseField(const FieldText& field, Triple& value);
void ParseField(const FieldText& field, TableText& value);

/// Far above any price that the game asks, and far below what gold can hold.
inline constexpr int MostPrice = 100'000'000;

/// A table whose price is negative or absurd is refused as it loads: paid, such a price would make gold.
inline void CheckPrice(int price, std::string_view what, int row) {
    if (price < 0 || price > MostPrice) Fail("{} {} costs {}, which no price can be", what, row, price);
}

/// Rows by a key, in the order of the table.
template <class Key, class Row>
using Index = OrderedMap<Key, const Row*>;

enum class Duplicates { Refuse, KeepFirst, KeepLast };

template <class Key, class Row>
Index<Key, Row> IndexBy(const std::vector<Row>& rows, Key Row::*key, Duplicates duplicates = Duplicates::Refuse) {
    Index<Key, Row> index;
    for (const Row& row : rows) {
        if (index.Add(row.*key, &row) || duplicates == Duplicates::KeepFirst) continue;
        if (duplicates == Duplicates::Refuse) Fail("two rows have the key {}", row.*key);
        index[row.*key] = &row;
    }
    return index;
}

template <class Key, class Row>
OrderedMap<Key, std::vector<const Row*>> GroupBy(const std::vector<Row>& rows, Key Row::*key) {
    OrderedMap<Key, std::vector<const Row*>> groups;
    for (const Row& row : rows) groups[row.*key].push_back(&row);
    return groups;
}

/// None for a key that the index lacks.
template <class Key, class Row>
const Row* RowOf(const Index<Key, Row>& index, const std::type_identity_t<Key>& key) {
    return index.Contains(key) ? index.At(key) : nullptr;
}

template <class Key, class Row>
const Row* FirstRow(const std::vector<Row>& rows, Key Row::*key, const std::type_identity_t<Key>& wanted) {
    const auto row = std::ranges::find(rows, wanted, key);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace Kestova::XmlConfig
