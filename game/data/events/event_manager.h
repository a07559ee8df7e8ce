#pragma once

#include <span>
#include <typeinfo>
#include <utility>

#include "engine/base/delegate.h"
#include "game/data/events/event_enum.h"

/// The race's events, by name. A trigger calls at once, in the order they were added, the listeners
/// that take as many arguments as it gives; one that takes other types throws std::bad_cast.
/// Listeners may add and remove listeners, and end with their target if that is an engine::Object.
///
///     EventManager::Add(EventEnum::RefreshDiamondText, this, &Bar::OnDiamonds);
///     EventManager::Trigger(EventEnum::RefreshDiamondText, before, change);
class EventManager {
public:
    /// Points at a value of the trigger's.
    struct Argument {
        const void* value;
        const std::type_info* type;

        template <class T>
        const T& As() const {
            if (*type != typeid(T)) throw std::bad_cast();
            return *static_cast<const T*>(value);
        }
    };
    using Arguments = std::span<const Argument>;

    /// The listener is a target and one of its methods, or a function. Added twice, it is called
    /// twice.
    static void Add(std::string_view key, auto... listener) { AddEvents(key, Bind(listener...)); }

    /// Removes every entry of that listener.
    static void Remove(std::string_view key, auto... listener) {
        RemoveEvents(key, Bind(listener...));
    }

    /// The same with the number of the method's parameters spelt out. With another number, Add
    /// throws std::invalid_argument and Remove finds nothing.
    template <class Target, class Owner, class... Params>
    static void Add(std::string_view key, Target* target, void (Owner::*method)(Params...),
                    int paramNum) {
        if (paramNum != sizeof...(Params)) RefuseCount(paramNum);
        Add(key, target, method);
    }
    template <class Target, class Owner, class... Params>
    static void Remove(std::string_view key, Target* target, void (Owner::*method)(Params...),
                       int paramNum) {
        if (paramNum == sizeof...(Params)) Remove(key, target, method);
    }

    template <class... Args>
    static void Trigger(std::string_view key, const Args&... args) {
        TriggerFinal(key, std::array<Argument, sizeof...(Args)>{Argument{&args, &typeid(Args)}...});
    }
    static void TriggerFinal(std::string_view key, Arguments objlist);

private:
    using Events = engine::Delegate<Arguments>;

    template <class Target, class Owner, class... Params>
    static Events Bind(Target* target, void (Owner::*method)(Params...)) {
        if (!target || !method) RefuseNull();
        return {target, method, Unpacking<Params...>(std::bind_front(method, target))};
    }

    template <class... Params>
    static Events Bind(void (*function)(Params...)) {
        if (!function) RefuseNull();
        const std::array<uintptr_t, 2> identity{reinterpret_cast<uintptr_t>(function)};
        return {static_cast<const char*>(nullptr), identity, Unpacking<Params...>(function)};
    }

    template <class... Params>
    static auto Unpacking(auto call) {
        return [call](Arguments arguments) {
            if (arguments.size() != sizeof...(Params)) return;
            [&]<size_t... I>(std::index_sequence<I...>) {
                call(arguments[I].template As<std::remove_cvref_t<Params>>()...);
            }
            (std::index_sequence_for<Params...>());
        };
    }

    [[noreturn]] static void RefuseNull();
    [[noreturn]] static void RefuseCount(int paramNum);
    static void AddEvents(std::string_view key, Events listener);
    static void RemoveEvents(std::string_view key, const Events& listener);
};
