#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"

namespace engine {

/// Switches between clips on its node, in game time:
///
///     Animator:
///       states:
///         - {name: Normal}
///         - {name: Rise, clip: garage/rise, trigger: Play, next: Normal}
///
/// Whenever it is enabled it begins in the first state, unless it was sent to another meanwhile.
/// On leaving a state, what its clip moved goes back to rest. Disabling it leaves all as it is.
class Animator final : public Component {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        std::shared_ptr<AnimationClip> clip;  ///< Without one, the nodes are at rest.
        std::string trigger;                  ///< Leads here from any state, this one included.
        std::string next;  ///< Follows when the clip ends; without one, its last values stay.
    };

    static void Describe(TypeBuilder<Animator>& type);

    // Both start the state from its beginning, at once. An unknown name logs a warning.
    void Play(std::string_view stateName) { Enter(&State::name, stateName); }
    void Trigger(std::string_view trigger) { Enter(&State::trigger, trigger); }

    int ExecutionOrder() const override { return Playback::kExecutionOrder; }

    std::vector<State> states;

private:
    void OnEnable() override;
    void OnDisable() override { m_Current.reset(); }
    void OnUpdate() override;

    void Enter(std::string State::*label, std::string_view wanted);

    std::optional<size_t> m_Current;
    Playback m_Playback;
};

}  // namespace engine
