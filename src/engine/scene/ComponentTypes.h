/*
 * Turns a type's `Fields` listing into operations that work on a plain `Component&`: create, read
 * from XML, copy. `FieldCopier` visits `Fields` on source and target, gathers a slot per field on
 * both sides and copies slot by slot, going down into records and vectors. `Add<T>` stores the
 * operations under the name and the type. They cast down unchecked, so both components must be of
 * the registered type.
 */
#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Copies listed fields from one record to another of its type, turning references to the copies.
class FieldCopier {
public:
    template <class T>
    static void Copy(T& from, T& to, const CloneMap& clones) {
        if constexpr (Record<T>) {
            FieldCopier source, target;
            from.Fields(source);
            to.Fields(target);
            source.CopyTo(target, clones);
        } else {
            CopyValue(from, to, clones);
        }
    }

    template <class T>
    void operator()(std::string_view, T& value, const auto&...) {
        slots.push_back({&value, CopySlot<T>});
    }

private:
    struct Slot {
        // Points into the visited record, so a slot must not outlive it; `copy` holds the type
        // that this pointer has lost.
        void* value;
        void (*copy)(void* from, void* to, const CloneMap&);
    };

    void CopyTo(const FieldCopier& target, const CloneMap& clones) const;

    template <class T>
    static void CopySlot(void* from, void* to, const CloneMap& clones) {
        Copy(*static_cast<T*>(from), *static_cast<T*>(to), clones);
    }

    template <class T>
    static void CopyValue(T& from, T& to, const CloneMap&) {
        to = from;
    }

    template <class T>
    static void CopyValue(Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        // A target outside the cloned subtree is not in the map and stays shared with the
        // original; an empty reference stays empty in the same way.
        const auto clone = clones.find(from.Get());
        to = clone == clones.end() ? from.Get() : dynamic_cast<T*>(clone->second);
    }

    template <class Item>
    static void CopyValue(std::vector<Item>& from, std::vector<Item>& to, const CloneMap& clones) {
        // Items that the target already had are reused or cut off: three copied over five leave
        // three.
        to.resize(from.size());
        for (size_t index = 0; index < from.size(); ++index) Copy(from[index], to[index], clones);
    }

    std::vector<Slot> slots;
};

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*read)(Component&, const XmlElement&, const ObjectFinder&);
    void (*copy)(Component& from, Component& to, const CloneMap&);
};

/// The components that templates can name and `Clone` can copy.
namespace ComponentTypes {

void Add(std::string name, std::type_index type, ComponentType operations);
const ComponentType* Find(const std::string& name);
const ComponentType* Find(std::type_index type);

/// The types that this one refers to in its fields must be complete here.
template <class T>
void Add(std::string name) {
    const ComponentType operations{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component& component, const XmlElement& element, const ObjectFinder& finder) {
            ReadFields(element, static_cast<T&>(component), &finder);
        },
        [](Component& from, Component& to, const CloneMap& clones) {
            FieldCopier::Copy(static_cast<T&>(from), static_cast<T&>(to), clones);
        },
    };
    // `typeid(T)` stands for exactly this type, so a class derived from `T` needs an `Add` of its
    // own.
    Add(std::move(name), typeid(T), operations);
}

}  // namespace ComponentTypes
}  // namespace Engine
