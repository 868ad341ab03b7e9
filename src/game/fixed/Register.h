#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

// Lists of components in the order of their registration.
namespace MKFrameSync::Componet::Register {

/// Visits the entries in order and drops those that are destroyed. `visit` may change the list, and the rest of the
/// walk sees that.
template <class T, class Visit>
void Walk(std::vector<Engine::Ref<T>>& list, Visit visit) {
    for (size_t index = 0; index < list.size();) {
        if (T* entry = list[index]) {
            visit(*entry);
            ++index;
        } else {
            list.erase(list.begin() + index);
        }
    }
}

template <class T>
void AddOnce(std::vector<Engine::Ref<T>>& list, T& entry) {
    if (std::find(list.begin(), list.end(), &entry) == list.end()) list.emplace_back(entry);
}

/// False when the entry is not listed.
template <class T>
bool RemoveFirst(std::vector<Engine::Ref<T>>& list, const T& entry) {
    const auto found = std::find(list.begin(), list.end(), &entry);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace MKFrameSync::Componet::Register
