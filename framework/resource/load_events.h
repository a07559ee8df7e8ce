#pragma once

#include "framework/core/event/event_mod.h"
#include "framework/core/event/payload.h"
#include "framework/resource/loading/load_callbacks.h"

namespace Bastrel {

struct LoadSuccess {
    std::string AssetName;
    float Duration = 0;
    std::any UserData;
};

struct LoadFailure {
    std::string AssetName;
    std::string Message;
    std::any UserData;
};

struct LoadUpdate {
    std::string AssetName;
    float Progress = 0;
    std::any UserData;
};

struct LoadDependency {
    std::string AssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    std::any UserData;
};

/// A module that announces how its loads go, by events of its own that carry the caller's user
/// data.
template <class Module>
class LoadingMod : public ModBase {
public:
    using LoadSuccessEventArgs = Payload<LoadSuccess, Module>;
    using LoadFailureEventArgs = Payload<LoadFailure, Module>;
    using LoadUpdateEventArgs = Payload<LoadUpdate, Module>;
    using LoadDependencyEventArgs = Payload<LoadDependency, Module>;

protected:
    void OnTick(float, float) override {}

    template <class Event, class... Values>
    void Fire(const Values&... values) {
        Mod::Event->Fire(this, Event::Make(values...));
    }

    /// A callback that fires `Event` with its arguments.
    template <class Event>
    auto Relay() {
        return [this](const auto&... values) { Fire<Event>(values...); };
    }

    /// `success` is the module's own; the rest is relayed.
    template <class Callbacks>
    Callbacks CallbacksWith(decltype(Callbacks::Success) success) {
        return {std::move(success),
                {this, Relay<LoadFailureEventArgs>()},
                {this, Relay<LoadUpdateEventArgs>()},
                {this, Relay<LoadDependencyEventArgs>()}};
    }
};

}  // namespace Bastrel
