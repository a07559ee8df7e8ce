/*
 * Remembers the current state by its index and runs that state's clip on a single Playback. Each
 * update moves the clip on and, once it has ended, enters the state named by `next`.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/time.h"

namespace engine {

ENGINE_TYPE(Animator::State, void, name, clip, trigger, next);
ENGINE_TYPE(Animator, Component, states);

void Animator::OnEnable() {
    if (!m_Current && !states.empty()) Play(states.front().name);
}

void Animator::OnUpdate() {
    m_Playback.Advance(Time::Delta());
    // Clears m_Current before playing, so an unknown `next` warns once and not at every update.
    if (m_Current && !m_Playback.IsPlaying() && !states[*m_Current].next.empty())
        Play(states[*std::exchange(m_Current, std::nullopt)].next);
}

void Animator::Enter(std::string State::*label, std::string_view wanted) {
    const auto state = std::ranges::find(states, wanted, label);
    if (state == states.end()) {
        return Console::Warning(
            fmt::format("The animator of '{}' knows no '{}'.", GetNode().Path(), wanted));
    }
    m_Current = state - states.begin();
    m_Playback.Start(state->clip, GetNode());
}

}  // namespace engine
