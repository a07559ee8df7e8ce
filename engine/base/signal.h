#pragma once

#include <memory>
#include <vector>

#include "engine/base/delegate.h"

namespace engine {

/// A list of handlers, called in the order they were connected. Handlers may connect, disconnect,
/// emit again or destroy the signal: one removed meanwhile is not called, one added meanwhile is
/// called from the next emission on. Emitting allocates nothing. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<Args...>;

    Signal() = default;
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;
    ~Signal() { Clear(); }

    /// The same handler connected twice is called twice.
    void Connect(Handler handler) {
        if (!handler) return;
        auto slots = LiveSlots();
        slots->push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        m_Slots = std::move(slots);
    }

    /// A method of `target`, or a lambda that ends with `target` when that is an Object.
    template <class Target, class Function>
    void Connect(Target* target, Function function) {
        Connect(Handler(target, std::move(function)));
    }

    /// Removes the last connection of `handler`; false when there is none.
    bool Disconnect(const Handler& handler) {
        Slot* slot = FindLast(handler);
        if (!slot) return false;
        slot->connected = false;
        m_Slots = LiveSlots();
        return true;
    }

    template <class Target, class Method>
    bool Disconnect(Target* target, Method method) {
        return Disconnect(Handler(target, method));
    }

    template <class Target>
    void DisconnectAll(const Target* target) {
        if (!m_Slots) return;
        for (const auto& slot : *m_Slots)
            if (slot->handler.BelongsTo(target)) slot->connected = false;
        m_Slots = LiveSlots();
    }

    void Clear() {
        if (!m_Slots) return;
        for (const auto& slot : *m_Slots) slot->connected = false;
        m_Slots.reset();
    }

    bool IsConnected(const Handler& handler) const { return FindLast(handler) != nullptr; }

    int Count() const {
        int count = 0;
        if (m_Slots)
            for (const auto& slot : *m_Slots) count += slot->IsLive();
        return count;
    }
    bool Empty() const { return Count() == 0; }

    void Emit(Args... args) const {
        const auto slots = m_Slots;
        if (!slots) return;
        for (const auto& slot : *slots)
            if (slot->connected) slot->handler(args...);
    }

private:
    struct Slot {
        Handler handler;
        bool connected = true;

        bool IsLive() const { return connected && handler; }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> LiveSlots() const {
        auto live = std::make_shared<Slots>();
        if (m_Slots)
            for (const auto& slot : *m_Slots)
                if (slot->IsLive()) live->push_back(slot);
        return live;
    }

    Slot* FindLast(const Handler& handler) const {
        Slot* last = nullptr;
        if (m_Slots)
            for (const auto& slot : *m_Slots)
                if (slot->IsLive() && slot->handler == handler) last = slot.get();
        return last;
    }

    /// Replaced on every change, never edited, so that an emission keeps the list it began with.
    std::shared_ptr<const Slots> m_Slots;
};

}  // namespace engine
