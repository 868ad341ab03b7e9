/*
 * Keeps the operations of component types in two maps, one keyed by name for callers that hold
 * text and one by C++ type for callers that hold a live component. It also has the loop with which
 * a field copier pairs the slots of two records.
 */
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Map, class Key>
const ComponentType* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void FieldCopier::CopyTo(const FieldCopier& target, const CloneMap& clones) const {
    // Slots pair up by position, so `Fields` must list the same members in the same order for both
    // records.
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index].copy(slots[index].value, target.slots[index].value, clones);
    }
}

void ComponentTypes::Add(std::string name, std::type_index type, ComponentType operations) {
    // Adding a type again under its own name passes and overwrites both entries.
    if (Find(name) && !Find(type)) Fail("two component types are named {}", name);
    TheRegistry().byName[std::move(name)] = operations;
    TheRegistry().byType[type] = operations;
}

const ComponentType* ComponentTypes::Find(const std::string& name) {
    return FindIn(TheRegistry().byName, name);
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    return FindIn(TheRegistry().byType, type);
}

}  // namespace Engine
