#pragma once

#include "framework/core/event/event_pool.h"

namespace Bastrel {

/// The application's events. Those queued with Fire are delivered in the first step of the next
/// framework tick; FireNow delivers at once. See EventPool for the rest.
///
///     void Form::OnScored(const ScoredEventArgs& e);
///     Mod::Event->Subscribe(this, &Form::OnScored);
///     Mod::Event->Fire(this, ScoredEventArgs::Make(3));
class EventMod final : public ModBase, public EventPool<EventArgs<>> {
public:
    static constexpr EventMode Mode = EventMode::AllowNoHandler | EventMode::AllowMultiHandler;

    EventMod() : EventPool(Mode) {}

    using EventPool::Subscribe;
    using EventPool::Unsubscribe;
    using ModBase::Destroy;

    /// For a method that takes a payload as its own type, which gives the event's id.
    template <class Target, class Owner, class Args>
    void Subscribe(Target* target, void (Owner::*method)(const Args&)) {
        Subscribe(Args::EventId(), HandlerFor(target, method));
    }
    template <class Target, class Owner, class Args>
    void Unsubscribe(Target* target, void (Owner::*method)(const Args&)) {
        Unsubscribe(Args::EventId(), HandlerFor(target, method));
    }

private:
    template <class Target, class Owner, class Args>
    static EventHandler<EventArgs<>> HandlerFor(Target* target,
                                                void (Owner::*method)(const Args&)) {
        return {target, method, [=](Sender, const EventArgs<>& args) {
                    (target->*method)(static_cast<const Args&>(args));
                }};
    }

    void OnCreate() override { Mod::Event.Claim(*this); }
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override { EventPool::Destroy(); }
};

}  // namespace Bastrel
