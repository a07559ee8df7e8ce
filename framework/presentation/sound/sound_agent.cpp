/*
 * Drives one audio source through play, pause, resume, stop and reuse. Commands settle a running
 * fade with StopFadingVolume, then act at once or start a fade routine. OnUpdate watches for the
 * end of the sound and calls Recycle, which hands the clip back to the resource module and
 * restores the defaults. Init has to come first, since the other methods work on the source that
 * it sets.
 */
#include "framework/presentation/sound/sound_agent.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "framework/core/utility/vandor_extension.h"
#include "framework/presentation/sound/sound_group.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {

using engine::AudioSource;

ENGINE_TYPE(SoundAgent, engine::Component);

void SoundAgent::Init(SoundGroup& group) {
    _audioSource = VandorExtension::GetOrAddComponent<AudioSource>(GetNode());
    _audioSource->playOnEnable = false;
    _audioSource->rolloff = AudioSource::Rolloff::Custom;
    Recycle();
    _group = group;
}

void SoundAgent::SetClip(const AssetPtr& asset) {
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset);
    if (!clip) return;
    // Recycle clears both the clip and the time, so the new ones can only be set after it.
    Recycle();
    SetAssetTime = engine::DateTime::Now();
    _audioSource->SetClip(std::move(clip));
}

void SoundAgent::SetMuteInGroup(bool mute) {
    _muteInGroup = mute;
    RefreshMute();
}

void SoundAgent::SetVolumeInGroup(float volume) {
    if (std::exchange(_volumeInGroup, volume) != volume) RefreshVolume();
}

void SoundAgent::RefreshMute() { _audioSource->mute = _group->Mute() || _muteInGroup; }

// A group at 0.5 and a sound at 0.8 give a source volume of 0.4.
void SoundAgent::RefreshVolume() { _audioSource->volume = _group->Volume() * _volumeInGroup; }

void SoundAgent::SetHearable(engine::Ref<IHearable> hearable) {
    _hearable = hearable;
    UpdatePosition();
}

void SoundAgent::Play(float fadeInSeconds) {
    StopFadingVolume();
    _audioSource->Play();
    if (fadeInSeconds > 0) StartRoutine(FadeToVolume(0, _fadingTargetVolume, fadeInSeconds));
}

void SoundAgent::Stop(float fadeOutSeconds) {
    StopFadingVolume();
    IsPaused = false;
    FadeOut(fadeOutSeconds, &AudioSource::Stop);
}

void SoundAgent::Pause(float fadeOutSeconds) {
    StopFadingVolume();
    // Only the first of several pauses stores the volume. After a faded pause the source is at 0,
    // and storing that would make Resume silent.
    if (!std::exchange(IsPaused, true)) _volumeWhenPause = _audioSource->volume;
    FadeOut(fadeOutSeconds, &AudioSource::Pause);
}

void SoundAgent::Resume(float fadeInSeconds) {
    if (!std::exchange(IsPaused, false)) return;
    StopFadingVolume();
    _audioSource->Resume();
    // After a pause has faded from 0.8 to 0, this fades from 0 back to 0.8. If the pause was still
    // fading, StopFadingVolume has already put 0.8 back, so both ends are 0.8.
    const float from = std::exchange(_fadingTargetVolume, _volumeWhenPause);
    if (fadeInSeconds > 0)
        StartRoutine(FadeToVolume(from, _volumeWhenPause, fadeInSeconds));
    else
        _audioSource->volume = _volumeWhenPause;
}

void SoundAgent::Recycle() {
    AudioSource& source = *_audioSource;
    if (const engine::Asset* clip = source.Clip().get()) {
        source.SetClip(nullptr);
        Mod::Resource->UnloadAsset(clip);
    }
    SetAssetTime = {};
    source.SetPlaybackTime(0);
    source.mute = PlaySoundParams::DefaultMute;
    source.loop = PlaySoundParams::DefaultLoop;
    source.volume = PlaySoundParams::DefaultVolume;
    source.pitch = PlaySoundParams::DefaultPitch;
    source.pan = PlaySoundParams::DefaultPanStereo;
    source.spatialBlend = PlaySoundParams::DefaultSpatialBlend;
    source.maxDistance = PlaySoundParams::DefaultMaxDistance;
    SetPriority(PlaySoundParams::DefaultPriority);
    GetTransform().SetLocalPosition({});
    StopAllRoutines();
    _hearable = nullptr;
    _volumeWhenPause = 0;
    // The routine that was just stopped can't clear this itself. Left true, it would make the next
    // StopFadingVolume restore an outdated target.
    _isFadingVolume = false;
    IsPaused = false;
}

void SoundAgent::UpdatePosition() {
    if (!_hearable || !_hearable->ActiveAndEnabled()) return Recycle();
    GetTransform().SetPosition(_hearable->Position());
}

void SoundAgent::OnUpdate() {
    // IsPaused keeps a paused sound from being taken for an ended one. A hearable that has gone
    // still leads to UpdatePosition, which recycles the agent.
    if (!IsPaused && !IsPlaying() && Clip())
        Recycle();
    else if (_hearable || _hearable.Expired())
        UpdatePosition();
}

void SoundAgent::StopFadingVolume() {
    if (std::exchange(_isFadingVolume, false))
        _audioSource->volume = _fadingTargetVolume;
    else
        _fadingTargetVolume = _audioSource->volume;
    StopAllRoutines();
}

void SoundAgent::FadeOut(float seconds, void (AudioSource::*then)()) {
    if (seconds > 0 && GetNode().IsActive())
        StartRoutine(FadeToVolume(_fadingTargetVolume, 0, seconds, then));
    else
        (Source().*then)();
}

engine::Routine SoundAgent::FadeToVolume(float volume, float toVolume, float duration,
                                         void (AudioSource::*then)()) {
    _isFadingVolume = true;
    // From 0 to 0.8 in 1 second, with frames of 0.25, the volume goes 0.2, 0.4, 0.6, 0.8. The line
    // after the loop sets the exact end, as the last frame may overshoot the duration.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::Delta();
        _audioSource->volume = engine::Lerp(volume, toVolume, elapsed / duration);
        co_await engine::NextFrame();
    }
    _audioSource->volume = toVolume;
    _isFadingVolume = false;
    if (then) (Source().*then)();
}

}  // namespace Bastrel
