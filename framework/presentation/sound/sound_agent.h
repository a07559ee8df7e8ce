#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/date_time.h"
#include "framework/presentation/sound/hearable.h"
#include "framework/resource/loading/load_callbacks.h"

namespace Bastrel {

class SoundGroup;

/// One voice of a sound group. It holds one use of its clip, and hands that back as soon as the
/// sound has ended. Fades are in game time.
class SoundAgent final : public engine::Component {
public:
    void Init(SoundGroup& group);

    SoundGroup* Group() const { return _group; }

    /// Playback time, mute, loop, volume, pitch, pan, spatial blend, distance and mixer group.
    engine::AudioSource& Source() const { return *_audioSource; }
    bool IsPlaying() const { return _audioSource->IsPlaying(); }
    float Time() const { return _audioSource->PlaybackTime(); }

    /// Higher is more important; 0 is the middle.
    int Priority() const { return kMiddlePriority - _audioSource->priority; }
    void SetPriority(int priority) { _audioSource->priority = kMiddlePriority - priority; }

    /// Recycles the agent first. Anything but an audio clip is ignored.
    void SetClip(const AssetPtr& asset);
    const std::shared_ptr<engine::AudioClip>& Clip() const { return _audioSource->Clip(); }

    bool MuteInGroup() const { return _muteInGroup; }
    void SetMuteInGroup(bool mute);
    float VolumeInGroup() const { return _volumeInGroup; }
    void SetVolumeInGroup(float volume);

    /// Sets the source's mute, or volume, from the group's and the sound's own.
    void RefreshMute();
    void RefreshVolume();

    /// The agent moves to it at once; null, or one that is gone or inactive, recycles the agent.
    void SetHearable(engine::Ref<IHearable> hearable);
    IHearable* Hearable() const { return _hearable; }

    void Play(float fadeInSeconds);
    void Stop(float fadeOutSeconds);
    void Pause(float fadeOutSeconds);
    void Resume(float fadeInSeconds);

    /// Hands back the clip and resets the source.
    void Recycle();
    void UpdatePosition();

    int Id = -1;  ///< Of the sound that it plays or played last.
    bool IsPaused = false;
    engine::DateTime SetAssetTime;

private:
    static constexpr int kMiddlePriority = 128;

    void OnUpdate() override;

    /// Cuts a running fade short, so that every command starts from a settled volume.
    void StopFadingVolume();
    void FadeOut(float seconds, void (engine::AudioSource::*then)());
    engine::Routine FadeToVolume(float volume, float toVolume, float duration,
                                 void (engine::AudioSource::*then)() = nullptr);

    engine::Ref<SoundGroup> _group;
    bool _muteInGroup = false;
    float _volumeInGroup = 1;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<IHearable> _hearable;
    float _volumeWhenPause = 0;
    float _fadingTargetVolume = 0;
    bool _isFadingVolume = false;
};

}  // namespace Bastrel
