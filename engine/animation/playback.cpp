/*
 * Binds a clip's tracks to nodes and components, and writes the tracks' values there as time
 * advances. Each binding keeps the value found when the clip was bound, for relative tracks and
 * for the way back to rest.
 */
#include "engine/animation/playback.h"

#include <fmt/core.h>

#include "engine/base/console.h"

namespace engine {

void Playback::Start(std::shared_ptr<const AnimationClip> clip, Node& root) {
    // Restarting the same clip keeps its bindings; binding again would take values in mid-movement
    // for the rest.
    if (clip != m_Clip) {
        while (!m_Bindings.empty()) {
            const auto [track, holder, rest] = m_Bindings.back();
            // Removed before Set, whose callbacks may start another clip here.
            m_Bindings.pop_back();
            if (holder) track->property.Set(*holder, rest);
        }
        m_Clip = std::move(clip);
        if (m_Clip) Bind(root);
    }
    m_Time = 0;
    m_Playing = m_Clip != nullptr;
    Apply();
}

void Playback::Advance(float seconds) {
    if (!m_Playing) return;
    m_Time += seconds;
    if (m_Clip->loop && m_Clip->length > 0) {
        m_Time = Wrap(m_Time, m_Clip->length);
    } else if (m_Time >= m_Clip->length) {
        m_Time = m_Clip->length;
        m_Playing = false;
    }
    Apply();
}

void Playback::Bind(Node& root) {
    for (const AnimationClip::Track& track : m_Clip->tracks) {
        if (Object* holder = track.FindHolder(root)) {
            m_Bindings.push_back({&track, holder, track.property.Get(*holder)});
        } else {
            Console::Error(fmt::format("The clip '{}' finds nothing to animate at '{}/{}'.",
                                       m_Clip->name, root.Path(), track.path));
        }
    }
}

void Playback::Apply() const {
    // By index: switching a node on runs callbacks, which may start another clip here.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        // Copied, as a callback may change the vector during Set.
        const auto [track, holder, rest] = m_Bindings[i];
        // Adds to the stored rest, not to the present value, so nothing piles up: rest 10 and key
        // 60 give 70 at each call.
        if (holder)
            track->property.Set(*holder, track->At(m_Time) + (track->isRelative ? rest : Vec4(0)));
    }
}

}  // namespace engine
