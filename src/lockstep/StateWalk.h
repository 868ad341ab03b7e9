#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Fields.h"
#include "engine/fixed/Fix64Vector2.h"

namespace Kestova {

/// Walks the logic state of a networked match, to save it or to put a saved one back. Each class of the simulation
/// keeps that state in plain records with `Fields`, and hands them over in its `WalkState`.
class StateWalk {
public:
    /// One word for each value, in the order of the walk.
    using Snapshot = std::vector<int64_t>;

    /// A walk that saves.
    StateWalk() = default;
    /// A walk that restores.
    explicit StateWalk(Snapshot saved) : words(std::move(saved)), isRestoring(true) {}

    template <class T>
    void operator()(T& value) {
        Visit(value);
    }
    template <class T>
    void operator()(std::string_view, T& value, const auto&...) {
        Visit(value);
    }

    const Snapshot& Saved() const { return words; }
    /// Of what has been saved; the same on every device and with every compiler.
    uint64_t Hash() const;

private:
    /// Saves `word` and gives it back, or gives the next saved one.
    int64_t Exchange(int64_t word) {
        if (isRestoring && position == words.size()) Engine::Fail("the saved state ends before the walk does");
        if (isRestoring) return words[position++];
        words.push_back(word);
        return word;
    }

    template <Engine::Record T>
    void Visit(T& record) {
        record.Fields(*this);
    }
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void Visit(T& number) { number = static_cast<T>(Exchange(static_cast<int64_t>(number))); }
    void Visit(char& letter) { letter = static_cast<char>(Exchange(static_cast<unsigned char>(letter))); }
    void Visit(float& number) {
        number = std::bit_cast<float>(static_cast<int32_t>(Exchange(std::bit_cast<int32_t>(number))));
    }
    void Visit(FixedPoint& number) { number = FixedPoint::FromRaw(Exchange(number.Raw())); }
    void Visit(Fix64Vector2& point) {
        Visit(point.X);
        Visit(point.Y);
    }
    void Visit(std::string& text) { VisitList(text); }
    template <class Item>
    void Visit(std::vector<Item>& list) {
        VisitList(list);
    }
    template <class Item, size_t Count>
    void Visit(std::array<Item, Count>& list) {
        for (Item& item : list) Visit(item);
    }
    template <class T>
    void Visit(std::optional<T>& value) {
        if (Exchange(value.has_value()) == 0) return value.reset();
        if (!value) value = T{};
        Visit(*value);
    }

    void VisitList(auto& list) {
        list.resize(static_cast<size_t>(Exchange(std::ssize(list))));
        for (auto& item : list) Visit(item);
    }

    Snapshot words;
    size_t position = 0;
    bool isRestoring = false;
};

}  // namespace Kestova
