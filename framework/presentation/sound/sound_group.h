#pragma once

#include "engine/audio/audio_mixer.h"
#include "framework/presentation/sound/play_sound_params.h"
#include "framework/presentation/sound/sound_agent.h"

namespace Bastrel {

/// A fixed number of voices with a common volume and mute.
class SoundGroup final : public engine::Component {
public:
    void Init(std::string name, engine::MixerGroup* mixerGroup, int agentCount);

    int AgentCount() const { return static_cast<int>(_agents.size()); }
    engine::MixerGroup* MixerGroup() const { return _mixerGroup; }

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// An agent keeps the id of its last sound until it takes another.
    SoundAgent* GetSoundAgent(int id) const;

    /// The agent that took over the use of `asset`; null when none may be replaced, or when the
    /// asset is no audio clip.
    SoundAgent* PlaySound(int id, const AssetPtr& asset, const PlaySoundParams& playParams);

    /// Both give the sound's playback time; nothing when no agent has that id.
    std::optional<float> StopSound(int id, float fadeOutSeconds);
    std::optional<float> PauseSound(int id, float fadeOutSeconds);
    bool ResumeSound(int id, float fadeInSeconds);
    void StopLoadedSounds(float fadeOutSeconds = PlaySoundParams::DefaultFadeOutSeconds);

    std::string Name;

    /// Despite its name, true lets a new sound replace the oldest one of any priority; false only
    /// one of its own priority or lower.
    bool AvoidReplacedBySamePriority = false;

private:
    SoundAgent* ChooseAgent(int priority) const;

    engine::Ref<engine::MixerGroup> _mixerGroup;
    std::vector<engine::Ref<SoundAgent>> _agents;
    bool _mute = false;
    float _volume = 0;
};

}  // namespace Bastrel
