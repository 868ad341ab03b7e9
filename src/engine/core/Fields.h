#pragma once

#include <string_view>
#include <vector>

// A type lists its fields once, in order:
//
//     void Fields(auto& field) {
//         Base::Fields(field);
//         field("kind", kind);
//         field("Levels", levels, Items{"Level"});
//     }
//
// Each format is a walker: an object that can be called like `field` above. What follows the value are hints, and a
// walker ignores those that mean nothing to its format.
namespace Engine {

/// Hint: in XML this list is one wrapper element, holding an element of this name per item.
struct Items {
    std::string_view name;
};

struct IgnoreFields {
    template <class... Arguments>
    void operator()(std::string_view, Arguments&&...) const {}
};

template <class T>
concept Record = requires(T& record, IgnoreFields& walker) {
    record.Fields(walker);
};

template <class T>
inline constexpr bool IsList = false;
template <class Item>
inline constexpr bool IsList<std::vector<Item>> = true;

/// The hint of type `Hint` among `hints`, or `fallback`.
template <class Hint, class... Hints>
Hint FindHint(Hint fallback, const Hints&... hints) {
    [[maybe_unused]] const auto consider = [&]<class Given>(const Given& hint) {
        if constexpr (std::is_same_v<Given, Hint>) fallback = hint;
    };
    (consider(hints), ...);
    return fallback;
}

}  // namespace Engine
