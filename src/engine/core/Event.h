#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// One listener: `{this, &UIHall::OnClick}`, `{this, [this] { ... }}` or a bare function. One that has an owner is
/// never called once the owner is gone. It may take all of the arguments or none. Only a method or a plain function
/// can be compared, and so removed.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)) Callback(Function function) {
        Bind(std::move(function));
    }

    template <class Owner, class Function>
    Callback(Owner* object, Function function) : owner(object), isOwned(true) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            Bind(function, object);
        } else {
            Bind(std::move(function));
        }
    }

    explicit operator bool() const { return call && (!isOwned || owner); }

    /// Does nothing when empty. The listener may replace this call-back while it runs.
    void operator()(Args... args) const {
        if (*this) std::shared_ptr(call)->operator()(args...);
    }

    bool operator==(const Callback& other) const {
        return identity != Identity{} && identity == other.identity && owner.Get() == other.owner.Get();
    }

    bool BelongsTo(const Object* object) const { return isOwned && owner.Get() == object; }

private:
    using Call = std::function<void(Args...)>;
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), &pointer, sizeof pointer);
    }

    template <class Function, class... Self>
    void Bind(Function function, Self... self) {
        if constexpr (std::is_pointer_v<Function>) Identify(function);
        call = std::make_shared<Call>([function = std::move(function), self...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Function&, Self..., Args&...>) {
                std::invoke(function, self..., args...);
            } else {
                std::invoke(function, self...);
            }
        });
    }

    std::shared_ptr<Call> call;
    Ref<const Object> owner;
    bool isOwned = false;
    Identity identity{};
};

using Action = Callback<>;

/// Listeners, called in the order in which they were added. Delivery runs over a snapshot: one that is removed
/// meanwhile is still called, one that is added is not, and one whose owner is gone never is.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& other) { return !other; });
        listeners.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Adds the listener unless an equal one is there.
    void AddOnce(Listener listener) {
        for (const Listener& other : listeners) {
            if (other == listener) return;
        }
        Add(std::move(listener));
    }

    void Remove(const Listener& listener) { std::erase(listeners, listener); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }
    void RemoveAllOf(const Object* owner) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.BelongsTo(owner); });
    }
    void Clear() { listeners.clear(); }

    bool IsEmpty() const {
        for (const Listener& listener : listeners) {
            if (listener) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace Engine
