#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Runs clips on a tree of nodes, one at a time: what ClipPlayer and Animator share.
class Playback {
public:
    /// Players update after other components, so that a frame shows what the game started in it.
    static constexpr int kExecutionOrder = 1000;

    /// Puts whatever the last clip moved back to rest, and shows the start of `clip`, which may be
    /// null. A track whose node or component is missing is logged as an error and left out.
    void Start(std::shared_ptr<const AnimationClip> clip, Node& root);

    /// Leaves the nodes as they are.
    void Stop() { m_Playing = false; }

    /// At the end of a clip that does not loop, its last values stay.
    void Advance(float seconds);

    bool IsPlaying() const { return m_Playing; }

private:
    struct Binding {
        const AnimationClip::Track* track;
        Ref<Object> holder;
        Vec4 rest;
    };

    void Bind(Node& root);
    void Apply() const;

    std::shared_ptr<const AnimationClip> m_Clip;
    std::vector<Binding> m_Bindings;
    float m_Time = 0;
    bool m_Playing = false;
};

}  // namespace engine
