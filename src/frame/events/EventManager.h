#pragma once

#include <any>
#include <map>

#include "engine/Engine.h"
#include "frame/events/EventKey.h"

/// The named values that come with an event. Copies share them.
class EventMessageArgs {
public:
    EventMessageArgs() = default;
    /// A bag of one value.
    EventMessageArgs(std::string_view key, std::any value) { AddOrReplaceMessage(key, std::move(value)); }

    void AddOrReplaceMessage(std::string_view key, std::any value);
    void RemoveMessage(std::string_view key);
    bool CheckMessage(std::string_view key) const { return GetMessage(key) != nullptr; }

    const std::any* GetMessage(std::string_view key) const;
    /// `T{}` for a missing key. A value of any other type than exactly `T` is a `Failure`.
    template <class T>
    T GetMessage(std::string_view key) const {
        const std::any* value = GetMessage(key);
        if (!value) return T{};
        if (value->type() != typeid(T)) Fail("event value \"{}\" is no {}", key, ReadableName(typeid(T)));
        return std::any_cast<T>(*value);
    }

    void CopyMessage(const EventMessageArgs& other) { messages = other.messages; }
    void Dispose() const { messages->clear(); }

private:
    using Messages = std::map<std::string, std::any, std::less<>>;

    std::shared_ptr<Messages> messages = std::make_shared<Messages>();
};

/// The bus over which windows, match objects and services talk by event name. A post calls its listeners at once, as an
/// `Event` does. A listener may take the bag or nothing, and ends with its owner.
///
///     EventManager::RegisterEvent(EventKey::USER_DATA_Update, {this, &UIHall::ShowHeader});
class EventManager {
public:
    using Listener = Callback<const EventMessageArgs&>;

    /// A listener that is there already is not added again.
    static void RegisterEvent(std::string_view eventKey, Listener listener);
    static void UnregisterEvent(std::string_view eventKey, const Listener& listener);

    /// Without `dispose` a listener may keep the bag.
    static void PostEvent(std::string_view eventKey, const EventMessageArgs& args = {}, bool dispose = true);
};
