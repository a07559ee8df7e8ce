/*
 * Keeps one signal of listeners for each event name, which triggers look up and emit at once.
 */
#include "game/data/events/event_manager.h"

#include <map>
#include <string>

#include "engine/base/signal.h"
#include "engine/base/statics.h"

namespace {

using Listeners = engine::Signal<EventManager::Arguments>;
// std::less<> lets find take a string_view without building a std::string.
auto& FuncDict = engine::GameStatic<std::map<std::string, Listeners, std::less<>>>();

}  // namespace

void EventManager::RefuseNull() { throw std::invalid_argument("The listener is null."); }

void EventManager::RefuseCount(int paramNum) {
    throw std::invalid_argument("The listener does not take " + std::to_string(paramNum) +
                                " arguments.");
}

void EventManager::AddEvents(std::string_view key, Events listener) {
    // The first listener of a name creates its entry.
    FuncDict[std::string(key)].Connect(std::move(listener));
}

void EventManager::RemoveEvents(std::string_view key, const Events& listener) {
    // Disconnect is repeated until it finds no match, since a listener added twice has two
    // entries.
    const auto found = FuncDict.find(key);
    while (found != FuncDict.end() && found->second.Disconnect(listener)) continue;
}

void EventManager::TriggerFinal(std::string_view key, Arguments objlist) {
    // A name without an entry is passed over silently.
    if (const auto found = FuncDict.find(key); found != FuncDict.end()) found->second.Emit(objlist);
}
