#pragma once

#include "framework/core/event/event_args.h"

namespace Bastrel {

/// An event that is nothing but its fields, with a Make that takes them in order:
///
///     struct Scored { int Points = 0; std::any UserData; };
///     using ScoredEventArgs = Payload<Scored>;
///
/// Events with the same fields are told apart by `Tag`.
template <class Fields, class Tag = void>
struct Payload final : EventArgs<Payload<Fields, Tag>>, Fields {
    template <class... Values>
    static std::unique_ptr<Payload> Make(Values&&... values) {
        auto payload = Payload::Acquire();
        static_cast<Fields&>(*payload) = Fields{std::forward<Values>(values)...};
        return payload;
    }
};

}  // namespace Bastrel
