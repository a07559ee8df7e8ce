#pragma once

#include "framework/core/pool/reference_mod.h"

namespace Bastrel {

/// Who fired an event. It only tells senders apart: by the time of delivery it may be gone.
using Sender = const void*;

template <class T = void>
class EventArgs;

/// The payload of any event. A handler must not keep it: it goes back to the reference pool.
template <>
class EventArgs<void> : public IReference {
public:
    struct IdHelper {
        static int NextId();
    };

    virtual int Id() const = 0;

    /// This payload as its own type; throws std::bad_cast if it is another.
    template <class T>
    const T& As() const {
        return dynamic_cast<const T&>(*this);
    }
};

/// The base of the payload type T:
///
///     struct ScoredEventArgs : EventArgs<ScoredEventArgs> {
///         static Ptr Make(int points) { auto e = Acquire(); e->Points = points; return e; }
///         int Points = 0;
///     };
template <class T>
class EventArgs : public EventArgs<> {
public:
    using Ptr = std::unique_ptr<T>;

    /// Numbered in the order of first use, so never to be stored.
    static int EventId() {
        static const int id = IdHelper::NextId();
        return id;
    }
    int Id() const final { return EventId(); }

    /// Gives every field its first value again, unless overridden.
    void OnRecycle() override { static_cast<T&>(*this) = T(); }

protected:
    static Ptr Acquire() { return Mod::Reference->Acquire<T>(); }
};

}  // namespace Bastrel
