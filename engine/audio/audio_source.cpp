/*
 * Runs sounds on a clock of their own and tells the device what to make audible. Play, Pause, Stop
 * and seeking change only the source's state; AdvanceAll then passes the stops, starts and mix
 * changes to the device once a frame. The position is never read back from the device, so playback
 * takes the same course even when no voice was granted.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

auto& running = EngineStatic<std::vector<AudioSource*>>();
// Silence has no device at hand, so voices wait here for the next AdvanceAll, even if their source
// is gone by then.
auto& voicesToStop = EngineStatic<std::vector<AudioDevice::Voice>>();

}  // namespace

ENGINE_ENUM(AudioSource::Rolloff, Inverse, Linear, Custom);
ENGINE_TYPE(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Add("clip", &AudioSource::m_Clip);
    ENGINE_EACH(ENGINE_ADD_FIELD, AudioSource, volume, pitch, pan, loop, mute, playOnEnable,
                priority, spatialBlend, maxDistance, rolloff, mixerGroup)
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_Clip || !IsRunning()) return;
    // Playing anew starts from the beginning, since Stop resets the time; a paused source instead
    // goes on from where it was.
    if (IsPlaying()) Stop();
    m_State = State::Playing;
}

void AudioSource::Stop() {
    Silence();
    m_State = State::Stopped;
    m_Time = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // The voice is given up but m_Time is kept, so after Resume the next Advance starts a new
    // voice at that point.
    Silence();
    m_State = State::Paused;
}

void AudioSource::Resume() {
    if (m_State == State::Paused) m_State = State::Playing;
}

void AudioSource::SetPlaybackTime(float seconds) {
    // Dropping the voice makes the next Advance start one at the new time, if the source is
    // playing.
    Silence();
    m_Time = m_Clip ? std::clamp<double>(seconds, 0, m_Clip->recording.Seconds()) : 0;
}

void AudioSource::AdvanceAll(AudioDevice& device, float unscaledSeconds) {
    for (const AudioDevice::Voice voice : voicesToStop) device.Stop(voice);
    voicesToStop.clear();
    for (AudioSource* source : running)
        if (source->IsPlaying()) source->Advance(device, unscaledSeconds);
    // Comes last, so that the device advances with this frame's stops, starts and mixes already
    // applied.
    device.Advance(unscaledSeconds);
}

void AudioSource::OnEnable() {
    running.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(running, this);
    Stop();
}

// Needs a clip: Play does nothing without one, and SetClip stops the source before changing it.
void AudioSource::Advance(AudioDevice& device, float seconds) {
    const AudioDevice::Mix mix = CurrentMix();
    // The pointer passed to Start shares ownership of the clip while pointing at its recording, so
    // whoever holds it keeps the clip alive. m_Sounding is set even when the answer is kNoVoice,
    // so a refused sound is not asked for again each frame.
    if (!m_Sounding) {
        // It sounds from now on, so the frame that has passed does not count.
        m_Sounding = {device.Start({m_Clip, &m_Clip->recording}, m_Time, mix), mix};
        return;
    }
    // Stores the new mix and compares the old one, so the device hears only of changes.
    if (std::exchange(m_Sounding->mix, mix) != mix) device.Adjust(m_Sounding->voice, mix);

    const double length = m_Clip->recording.Seconds();
    m_Time += seconds * std::max(pitch, 0.0f);
    if (m_Time < length) return;
    // Time 2.5 in a clip of 2 seconds becomes 0.5, and the voice goes on because its channel loops
    // by itself. The test of the length avoids fmod by 0, which gives NaN.
    if (loop && length > 0)
        m_Time = std::fmod(m_Time, length);
    else
        Stop();
}

void AudioSource::Silence() {
    if (m_Sounding) voicesToStop.push_back(m_Sounding->voice);
    m_Sounding.reset();
}

AudioDevice::Mix AudioSource::CurrentMix() const {
    // A pitch too low to play is silenced here, while the device still gets at least kLowestPitch.
    float gain = mute || pitch < kLowestPitch ? 0 : Clamp01(volume);
    if (mixerGroup) gain *= mixerGroup->Gain();
    float side = std::clamp(pan, -1.0f, 1.0f);

    if (const AudioListener* listener = AudioListener::Current(); listener && spatialBlend > 0) {
        const Transform& ears = listener->GetTransform();
        const Vec3 away = GetTransform().Position() - ears.Position();
        // The blend mixes flat and positional sound: a distance gain of 0.5 at a blend of 0.5
        // gives 0.75.
        gain *= Lerp(1.0f, GainAt(glm::length(away)), spatialBlend);
        // The dot product is 1 for a source directly to the right of the listener, -1 to the left
        // and 0 straight ahead.
        side = Lerp(side, glm::dot(Normalized(away), ears.Right()), spatialBlend);
    }
    return {gain, std::max(pitch, kLowestPitch), side, loop, priority};
}

float AudioSource::GainAt(float distance) const {
    // Full volume up to a distance of 1. A maxDistance of 1 or less means silence beyond that, and
    // must not reach the division below.
    if (distance <= 1 || maxDistance <= 1) return distance <= 1 ? 1 : 0;
    // With maxDistance 11 and distance 6 this is 0.5, so Linear gives 0.5 and Custom 0.25.
    const float left = Clamp01((maxDistance - distance) / (maxDistance - 1));
    switch (rolloff) {
        // Levels off at 1 / maxDistance and, unlike the others, does not reach 0.
        case Rolloff::Inverse: return 1 / std::min(distance, maxDistance);
        case Rolloff::Linear: return left;
        case Rolloff::Custom: break;
    }
    return left * left;
}

}  // namespace engine
