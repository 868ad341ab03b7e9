/*
 * Keeps the listeners in one table, from event name to `Event`, and the values of a bag in a map
 * that its copies share. A post looks up the name, calls the listeners in place and then, unless
 * told otherwise, empties the bag.
 */
#include "frame/events/EventManager.h"

#include "frame/log/XDebug.h"

namespace {

using EventTable = std::map<std::string, Event<const EventMessageArgs&>, std::less<>>;

EventTable& EventTask() {
    return PerRun<EventTable>();
}

}  // namespace

void EventMessageArgs::AddOrReplaceMessage(std::string_view key, std::any value) {
    (*messages)[std::string(key)] = std::move(value);
}

void EventMessageArgs::RemoveMessage(std::string_view key) {
    messages->erase(std::string(key));
}

// The pointer leads into the shared map, and is dead once the entry is removed or any copy of the
// bag is disposed of.
const std::any* EventMessageArgs::GetMessage(std::string_view key) const {
    const auto found = messages->find(key);
    return found == messages->end() ? nullptr : &found->second;
}

void EventManager::RegisterEvent(std::string_view eventKey, Listener listener) {
    EventTask()[std::string(eventKey)].AddOnce(std::move(listener));
}

void EventManager::UnregisterEvent(std::string_view eventKey, const Listener& listener) {
    const auto found = EventTask().find(eventKey);
    if (found == EventTask().end()) return;
    found->second.Remove(listener);
    if (found->second.IsEmpty()) EventTask().erase(found);
}

void EventManager::PostEvent(std::string_view eventKey, const EventMessageArgs& args, bool dispose) {
    if (eventKey == EventKey::UIGame_SpaceDragTray) XDebug::LogError(eventKey, LogChannel::Match);
    if (const auto found = EventTask().find(eventKey); found != EventTask().end()) found->second(args);
    // This empties the map itself, so a copy that a listener kept is empty too.
    if (dispose) args.Dispose();
}
