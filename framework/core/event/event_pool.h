#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/event/event_args.h"
#include "framework/core/log.h"
#include "framework/core/profiler.h"

namespace Bastrel {

/// Flags.
enum class EventMode {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventMode operator|(EventMode a, EventMode b) {
    return static_cast<EventMode>(static_cast<int>(a) | static_cast<int>(b));
}

template <class T>
using EventHandler = engine::Delegate<Sender, const T&>;

/// Queues events whose payloads derive from T, and delivers them by their id. Handlers may fire,
/// subscribe and unsubscribe; one whose target is a destroyed engine::Object is gone by itself.
template <std::derived_from<EventArgs<>> T>
class EventPool {
public:
    explicit EventPool(EventMode mode) : _mode(mode) {}

    /// Events that wait for delivery.
    int Count() const { return static_cast<int>(_events.size() - _delivered); }

    bool Contains(int id, const EventHandler<T>& handler) const {
        const auto found = _handlers.find(id);
        return found != _handlers.end() && found->second.IsConnected(handler);
    }

    /// Warns and does nothing when the mode forbids a second, or the same, handler.
    void Subscribe(int id, EventHandler<T> handler) {
        if (!handler) return;
        auto& subscribers = _handlers[id];
        if (!subscribers.Empty() && !Allows(EventMode::AllowMultiHandler))
            Log::Warning("Event '{0}' not allow multi-handler.", id);
        else if (subscribers.IsConnected(handler) && !Allows(EventMode::AllowDuplicateHandler))
            Log::Warning("Event '{0}' not allow duplicate handler.", id);
        else
            subscribers.Connect(std::move(handler));
    }

    void Unsubscribe(int id, const EventHandler<T>& handler) {
        if (const auto found = _handlers.find(id); found != _handlers.end())
            found->second.Disconnect(handler);
    }

    /// Delivered by the next Tick, or by the one that is running.
    void Fire(Sender sender, std::unique_ptr<T> args) {
        if (args) _events.push_back({sender, std::move(args)});
    }

    /// A handler's exception is logged, and skips the handlers after it.
    void FireNow(Sender sender, std::unique_ptr<T> args) {
        if (!args) return;
        const Profiler::Sample sample("EventPool.DispatchEvent");
        try {
            Dispatch(sender, *args);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
        if (Mod::Reference) Mod::Reference->Recycle(std::move(args));
    }

    void Tick() {
        const Profiler::Sample sample("EventPool.Tick");
        while (_delivered < _events.size()) {
            Event event = std::move(_events[_delivered++]);
            FireNow(event.sender, std::move(event.args));
        }
        RemoveAllEvents();
    }

    void RemoveAllEvents() {
        _events.clear();
        _delivered = 0;
    }

    void Destroy() {
        RemoveAllEvents();
        _handlers.clear();
        Handler = nullptr;
    }

    /// Gets the events that have no subscriber.
    EventHandler<T> Handler;

private:
    struct Event {
        Sender sender;
        std::unique_ptr<T> args;
    };

    bool Allows(EventMode flag) const { return (_mode | flag) == _mode; }

    void Dispatch(Sender sender, const T& args) {
        const auto found = _handlers.find(args.Id());
        if (found != _handlers.end() && !found->second.Empty())
            found->second.Emit(sender, args);
        else if (const auto fallback = Handler)  // A copy, since it may replace itself.
            fallback(sender, args);
        else if (!Allows(EventMode::AllowNoHandler))
            Log::Warning("Event '{0}' not allow no handler.", args.Id());
    }

    std::unordered_map<int, engine::Signal<Sender, const T&>> _handlers;
    std::vector<Event> _events;
    size_t _delivered = 0;  ///< How far the running Tick has come.
    EventMode _mode;
};

}  // namespace Bastrel
