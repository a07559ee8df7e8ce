/*
 * Shares a fixed set of agents, made once in Init as child nodes, among the sounds of one group.
 * PlaySound picks an agent, gives it the clip and settings and starts it; stop, pause and resume
 * later find that agent by the sound's id. The group's mute and volume are pushed to the agents
 * when they change.
 */
#include "framework/presentation/sound/sound_group.h"

#include "engine/base/describe.h"
#include "engine/scene/node.h"
#include "framework/core/log.h"

namespace Bastrel {

ENGINE_TYPE(SoundGroup, engine::Component);

void SoundGroup::Init(std::string name, engine::MixerGroup* mixerGroup, int agentCount) {
    if (name.empty()) return Log::Error("Sound group name is invalid.");
    if (agentCount <= 0) return Log::Error("Agent count needs least one.");
    Name = std::move(name);
    for (int i = 0; i < agentCount; ++i) {
        auto& agent = engine::Node::Create("Sound Agent", &GetNode()).Add<SoundAgent>();
        agent.Init(*this);
        // Recycle leaves the mixer group alone, so setting it once lasts for all later sounds.
        agent.Source().mixerGroup = mixerGroup;
        _agents.push_back(&agent);
    }
    _mixerGroup = mixerGroup;
}

void SoundGroup::SetMute(bool mute) {
    if (std::exchange(_mute, mute) == mute) return;
    for (SoundAgent* agent : _agents) agent->RefreshMute();
}

void SoundGroup::SetVolume(float volume) {
    if (std::exchange(_volume, volume) == volume) return;
    for (SoundAgent* agent : _agents) agent->RefreshVolume();
}

SoundAgent* SoundGroup::GetSoundAgent(int id) const {
    for (SoundAgent* agent : _agents)
        if (id >= 0 && agent->Id == id) return agent;
    return nullptr;
}

// The first agent that isn't playing wins outright. Otherwise, with priorities 5, 2 and 3 playing
// and a request of 4, the agent at 5 is passed over and the one at 2 is replaced. Among equals the
// earliest SetAssetTime goes first.
SoundAgent* SoundGroup::ChooseAgent(int priority) const {
    SoundAgent* candidate = nullptr;
    for (SoundAgent* agent : _agents) {
        if (!agent->IsPlaying()) return agent;
        if (agent->Priority() < priority) {
            if (!candidate || agent->Priority() < candidate->Priority()) candidate = agent;
        } else if (AvoidReplacedBySamePriority || agent->Priority() == priority) {
            if (!candidate || agent->SetAssetTime < candidate->SetAssetTime) candidate = agent;
        }
    }
    return candidate;
}

SoundAgent* SoundGroup::PlaySound(int id, const AssetPtr& asset,
                                  const PlaySoundParams& playParams) {
    SoundAgent* agent = ChooseAgent(playParams.Priority);
    // SetClip ignores other assets silently, so the type is checked before an agent is touched. On
    // null the caller still holds its use of the asset.
    if (!agent || !dynamic_cast<engine::AudioClip*>(asset.get())) return nullptr;
    // This must come before the settings, because it recycles the agent and resets the source.
    // Play comes last, since it takes the source's volume as the target of its fade.
    agent->SetClip(asset);
    agent->Id = id;
    agent->SetMuteInGroup(playParams.MuteInGroup);
    agent->SetPriority(playParams.Priority);
    agent->SetVolumeInGroup(playParams.VolumeInGroup);
    agent->RefreshVolume();  // Taking the clip reset the source, even if the volume is as before.
    engine::AudioSource& source = agent->Source();
    source.SetPlaybackTime(playParams.Time);
    source.loop = playParams.Loop;
    source.pitch = playParams.Pitch;
    source.pan = playParams.PanStereo;
    source.spatialBlend = playParams.SpatialBlend;
    source.maxDistance = playParams.MaxDistance;
    agent->Play(playParams.FadeInSeconds);
    return agent;
}

std::optional<float> SoundGroup::StopSound(int id, float fadeOutSeconds) {
    SoundAgent* agent = GetSoundAgent(id);
    if (!agent) return std::nullopt;
    // Read first, as a stop without a fade acts on the source at once.
    const float time = agent->Time();
    agent->Stop(fadeOutSeconds);
    return time;
}

std::optional<float> SoundGroup::PauseSound(int id, float fadeOutSeconds) {
    SoundAgent* agent = GetSoundAgent(id);
    if (!agent) return std::nullopt;
    agent->Pause(fadeOutSeconds);
    return agent->Time();
}

bool SoundGroup::ResumeSound(int id, float fadeInSeconds) {
    SoundAgent* agent = GetSoundAgent(id);
    if (agent) agent->Resume(fadeInSeconds);
    // True means that an agent has the id, even if its sound wasn't paused.
    return agent != nullptr;
}

void SoundGroup::StopLoadedSounds(float fadeOutSeconds) {
    for (SoundAgent* agent : _agents)
        if (agent->IsPlaying()) agent->Stop(fadeOutSeconds);
}

}  // namespace Bastrel
