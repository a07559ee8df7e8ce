#pragma once

#include "engine/base/console.h"

/// The one lock of all AdEvents. A thread may take it again.
struct AdEventLock {
    AdEventLock();
    AdEventLock(const AdEventLock&) = delete;
    ~AdEventLock();
};

/// An engine::Signal that any thread may connect to and disconnect from. It is raised on the main
/// thread; a handler's exception is logged and does not reach whoever raised it.
template <class... Args>
class AdEvent {
public:
    using Handler = engine::Delegate<Args...>;

    void Connect(Handler handler) {
        const AdEventLock lock;
        m_Signal.Connect(std::move(handler));
    }
    template <class Target, class Function>
    void Connect(Target* target, Function function) {
        Connect(Handler(target, std::move(function)));
    }

    void Disconnect(const Handler& handler) {
        const AdEventLock lock;
        m_Signal.Disconnect(handler);
    }
    template <class Target, class Method>
    void Disconnect(Target* target, Method method) {
        Disconnect(Handler(target, method));
    }

    /// Makes it the only handler.
    void Assign(Handler handler) {
        const AdEventLock lock;
        m_Signal.Clear();
        m_Signal.Connect(std::move(handler));
    }

    void Emit(Args... args) const {
        const AdEventLock lock;
        engine::Guarded([&] { m_Signal.Emit(args...); });
    }

private:
    engine::Signal<Args...> m_Signal;
};
