#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

/// Plays one clip at a time. Playback advances and ends on the engine's unscaled clock, whatever
/// the device. Fields may be changed while it plays. It stops when it is disabled.
class AudioSource final : public Component {
public:
    /// How a positional sound fades between 1 unit and `maxDistance` from the listener.
    enum class Rolloff {
        Inverse,  ///< Half as loud at twice the distance.
        Linear,   ///< Evenly, to silence.
        Custom,   ///< Quickly at first, then gently to silence.
    };

    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }

    /// Another clip, or none, stops it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From the start, or from the time that was set while it was stopped or paused. Does nothing
    /// without a clip or while it is not running.
    void Play();

    /// Also goes back to the start.
    void Stop();
    void Pause();

    /// Goes on after Pause; otherwise does nothing.
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return m_State == State::Playing; }

    /// Seconds into the clip; clamped to its length when set.
    float PlaybackTime() const { return static_cast<float>(m_Time); }
    void SetPlaybackTime(float seconds);

    /// The host's last part of a frame: advances every source, and lets `device` follow.
    static void AdvanceAll(AudioDevice& device, float unscaledSeconds);

    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< The speed of playback; at 0 or below it stands still.
    float pan = 0;     ///< From -1 (left) to 1.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    int priority = 128;  ///< From 0, the most important, to 256.

    float spatialBlend = 0;  ///< From 0 (flat) to 1 (placed in the world).
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;

    Ref<MixerGroup> mixerGroup;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(AudioDevice& device, float seconds);
    void Silence();
    AudioDevice::Mix CurrentMix() const;
    float GainAt(float distance) const;

    std::shared_ptr<AudioClip> m_Clip;
    State m_State = State::Stopped;
    double m_Time = 0;

    /// What the device was last told; nothing while it plays nothing for this source.
    struct Sounding {
        AudioDevice::Voice voice;
        AudioDevice::Mix mix;
    };
    std::optional<Sounding> m_Sounding;
};

}  // namespace engine
