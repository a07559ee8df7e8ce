#pragma once

#include "engine/animation/playback.h"

namespace engine {

/// Plays one clip on its node, in game time. It stops when it is disabled.
class ClipPlayer final : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// From the start, also when it is playing. While inactive, it plays once it is active.
    void Play() { m_Playback.Start(clip, GetNode()); }
    /// Leaves everything where the clip has put it.
    void Stop() { m_Playback.Stop(); }
    bool IsPlaying() const { return m_Playback.IsPlaying(); }

    int ExecutionOrder() const override { return Playback::kExecutionOrder; }

    std::shared_ptr<AnimationClip> clip;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { m_Playback.Stop(); }
    void OnUpdate() override;

    Playback m_Playback;
};

}  // namespace engine
