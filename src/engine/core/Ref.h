#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

template <class T>
class Ref;

/// Anything that can be referred to weakly, and so own listeners and tweens. A copy is a new object.
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}
    // An assignment keeps this object's own liveness, so there is nothing to copy, from itself or any other.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    /// Empties every reference now, ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyRef(const std::type_info& pointerType);

/// A weak reference: it reads as empty once its target is destroyed. Going through an empty one is a `Failure`, never
/// a crash. It converts to a plain pointer, so it is tested and compared like one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) alive = static_cast<const Object*>(object)->alive;
    }
    Ref(T& object) : Ref(&object) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : target(other.Get()), alive(other.alive) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) FailOnEmptyRef(typeid(T*));
        return object;
    }

    /// The target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

}  // namespace Engine
