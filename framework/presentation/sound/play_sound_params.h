#pragma once

namespace Bastrel {

struct PlaySoundParams {
    static constexpr float DefaultTime = 0;
    static constexpr bool DefaultMute = false;
    static constexpr bool DefaultLoop = false;
    static constexpr int DefaultPriority = 0;
    static constexpr float DefaultVolume = 1;
    static constexpr float DefaultFadeInSeconds = 0;
    static constexpr float DefaultFadeOutSeconds = 0;
    static constexpr float DefaultPitch = 1;
    static constexpr float DefaultPanStereo = 0;
    static constexpr float DefaultSpatialBlend = 0;
    static constexpr float DefaultMaxDistance = 100;

    float Time = DefaultTime;  ///< Seconds into the clip.
    bool MuteInGroup = DefaultMute;
    bool Loop = DefaultLoop;
    int Priority = DefaultPriority;  ///< Higher keeps its agent longer.
    float VolumeInGroup = DefaultVolume;
    float FadeInSeconds = DefaultFadeInSeconds;
    float Pitch = DefaultPitch;
    float PanStereo = DefaultPanStereo;        ///< From -1 (left) to 1.
    float SpatialBlend = DefaultSpatialBlend;  ///< From 0 (flat) to 1 (placed in the world).
    float MaxDistance = DefaultMaxDistance;
};

}  // namespace Bastrel
