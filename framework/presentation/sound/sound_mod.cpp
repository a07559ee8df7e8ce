/*
 * Turns play requests into asset loads and hands the loaded clips to sound groups. PlaySound gives
 * out an id and notes it as loading; the request then travels through the resource module as user
 * data and comes back in one of the load callbacks. OnLoadSuccess plays the clip or gives it back,
 * and the outcome is announced as an event. Stopping a sound that still loads only marks its id,
 * which OnLoadSuccess checks. The module also chooses between a scene's audio listener and its
 * own.
 */
#include "framework/presentation/sound/sound_mod.h"

#include "engine/base/describe.h"
#include "framework/core/utility/vandor_extension.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

constexpr std::string_view kInvalidGroupName = "Sound group name is invalid.";
constexpr std::string_view kUnknownSound = "Can not find sound '{0}'.";

}  // namespace

ENGINE_TYPE(SoundMod::GroupInfo, void, _name, _avoidReplaced, _mute, _volume, _agentCount);
ENGINE_TYPE(SoundMod, ModBase, _audioMixer, _groupInfos);

void SoundMod::OnInit() {
    _loadCallbacks = {{this, &SoundMod::OnLoadSuccess},
                      {this, &SoundMod::OnLoadFailure},
                      {this, &SoundMod::OnLoadUpdate},
                      {this, &SoundMod::OnLoadDependencyAsset}};
    _defaultListener = VandorExtension::GetOrAddComponent<engine::AudioListener>(GetNode());
    for (const auto& [name, avoidReplaced, mute, volume, agentCount] : _groupInfos) {
        if (name.empty()) {
            Log::Warning(kInvalidGroupName);
            continue;
        }
        auto& group = engine::Node::Create("Sound Group - " + name, &GetNode()).Add<SoundGroup>();
        engine::MixerGroup* mixerGroup = nullptr;
        // A group called "Music" looks for "Master/Music" and falls back to "Master". Without a
        // mixer its agents get a null mixer group.
        if (_audioMixer) mixerGroup = _audioMixer->FindGroup(engine::Format("Master/{0}", name));
        if (_audioMixer && !mixerGroup) mixerGroup = _audioMixer->FindGroup("Master");
        // AddSoundGroup says nothing about a name that is taken, so for a duplicate entry this
        // warning is the only message.
        if (!AddSoundGroup(&group, name, avoidReplaced, mute, volume, agentCount, mixerGroup))
            Log::Warning("Add sound group '{0}' failure.", name);
    }
    Mod::Event->Subscribe(this, &SoundMod::OnSceneLoaded);
}

void SoundMod::OnExit() {
    Mod::Event->Unsubscribe(this, &SoundMod::OnSceneLoaded);
    // The groups must still be listed here, or no sound would be stopped.
    StopLoadedSounds();
    _soundGroups.clear();
    _loadingSounds.clear();
    _unloadingSounds.clear();
    for (const auto& child : GetNode().Children()) child->Destroy();
}

bool SoundMod::AddSoundGroup(SoundGroup* group, const std::string& groupName, bool avoidReplaced,
                             bool mute, float volume, int agentCount,
                             engine::MixerGroup* mixerGroup) {
    if (!group) {
        Log::Warning("Sound group is invalid.");
    } else if (groupName.empty()) {
        Log::Warning(kInvalidGroupName);
    } else if (agentCount < 1) {
        Log::Warning("Sound agent count less then 1");
    } else if (!HasSoundGroup(groupName)) {
        // Init makes the agents, so it has to run before the mute and volume that are passed on to
        // them. The group is listed last, once it is fully set up.
        group->Init(groupName, mixerGroup, agentCount);
        group->AvoidReplacedBySamePriority = avoidReplaced;
        group->SetMute(mute);
        group->SetVolume(volume);
        _soundGroups.push_back(group);
        return true;
    }
    return false;
}

SoundGroup* SoundMod::GetSoundGroup(std::string_view groupName) const {
    if (groupName.empty()) Log::Warning(kInvalidGroupName);
    for (SoundGroup* group : _soundGroups)
        if (group->Name == groupName) return group;
    return nullptr;
}

SoundGroup* SoundMod::GroupOfSound(int soundId) const {
    // The ids come from one counter for the whole module, so at most one group can match.
    for (SoundGroup* group : _soundGroups)
        if (group->GetSoundAgent(soundId)) return group;
    return nullptr;
}

int SoundMod::PlaySound(const std::string& assetName, const std::string& groupName,
                        const PlaySoundParams& playParams, engine::Ref<IHearable> hearable,
                        const std::any& userData) {
    // The id is used up even if the request fails. If the first call names an unknown group, it
    // returns -1 and the next sound gets 1.
    const int id = _nextId++;
    SoundGroup* group = GetSoundGroup(groupName);
    if (!group || group->AgentCount() == 0) {
        Log::Error(
            group ? "Sound group '{0}' is have no sound agent." : "Sound group '{0}' is not exist.",
            groupName);
        return InvalidSoundId;
    }
    // Noted before the load starts, so that a callback that came during LoadAsset would find the
    // id to remove.
    _loadingSounds.push_back(id);
    Mod::Resource->LoadAsset(
        assetName, _loadCallbacks,
        LoadData{{id, assetName, groupName, playParams}, group, hearable, userData});
    return id;
}

float SoundMod::StopSound(int soundId, float fadeOutSeconds) {
    // The load itself goes on; the mark makes OnLoadSuccess give the clip back. No agent has the
    // id yet, so the result is 0.
    if (IsLoadingSound(soundId)) _unloadingSounds.insert(soundId);
    SoundGroup* group = GroupOfSound(soundId);
    // GroupOfSound has just found an agent with this id, so the optional holds a value.
    return group ? *group->StopSound(soundId, fadeOutSeconds) : 0;
}

float SoundMod::PauseSound(int soundId, float fadeOutSeconds) {
    // A sound that is still loading has no agent, so pausing it ends in the warning and doesn't
    // keep it from starting.
    if (SoundGroup* group = GroupOfSound(soundId))
        return *group->PauseSound(soundId, fadeOutSeconds);
    Log::Warning(kUnknownSound, soundId);
    return 0;
}

void SoundMod::ResumeSound(int soundId, float fadeInSeconds) {
    SoundGroup* group = GroupOfSound(soundId);
    if (!group) return Log::Warning(kUnknownSound, soundId);
    group->ResumeSound(soundId, fadeInSeconds);
}

void SoundMod::StopLoadedSounds(float fadeOutSeconds) {
    for (SoundGroup* group : _soundGroups) group->StopLoadedSounds(fadeOutSeconds);
}

void SoundMod::StopLoadingSounds() {
    // The ids stay in _loadingSounds as well, until their load callbacks arrive.
    _unloadingSounds.insert(_loadingSounds.begin(), _loadingSounds.end());
}

float SoundMod::SoundTime(int soundId, std::string_view groupName) const {
    const SoundGroup* group = groupName.empty() ? nullptr : GetSoundGroup(groupName);
    // The group name only shortens the search. If it is empty, unknown or the wrong one, all
    // groups are searched, and 0 is returned when none has the sound.
    if (!group || !group->GetSoundAgent(soundId)) group = GroupOfSound(soundId);
    return group ? group->GetSoundAgent(soundId)->Time() : 0;
}

engine::AudioListener* SoundMod::FindSceneListener() const {
    for (auto* listener : engine::Scene::FindAll<engine::AudioListener>())
        if (listener != _defaultListener) return listener;
    return nullptr;
}

engine::AudioListener* SoundMod::AudioListener() {
    // The search runs only while no listener is held. The module's own is switched on as a last
    // resort.
    if (!_audioListener) _audioListener = FindSceneListener();
    if (!_audioListener && _defaultListener) {
        _defaultListener->SetEnabled(true);
        _audioListener = _defaultListener;
    }
    return _audioListener;
}

void SoundMod::SetAudioListener(engine::AudioListener* listener) {
    if (_defaultListener) _defaultListener->SetEnabled(false);
    _audioListener = listener;
}

void SoundMod::OnSceneLoaded(const SceneMod::LoadSuccessEventArgs&) {
    // A scene without a listener leaves the present one in place.
    if (auto* listener = FindSceneListener()) SetAudioListener(listener);
}

void SoundMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                             const std::any& userData) {
    const auto& load = std::any_cast<const LoadData&>(userData);
    const int id = load.Request.SoundId;
    std::erase(_loadingSounds, id);
    // The erase comes first in the condition, so the mark is removed even when the group has gone
    // as well. A sound that was stopped in time ends here with a log line and no event.
    if (_unloadingSounds.erase(id) > 0 || !load.Group) {
        Log::Info("Release sound '{0}' on loading success.", id);
        return Mod::Resource->UnloadAsset(asset);
    }
    SoundAgent* agent = load.Group->PlaySound(id, asset, load.Request.PlaySoundParams);
    if (!agent) {
        // PlaySound took no use of the asset, so it is given back here. The failure callback then
        // sends the event; removing the ids a second time there does nothing.
        Mod::Resource->UnloadAsset(asset);
        return OnLoadFailure(assetName,
                             engine::Format("Sound group '{0}' play sound '{1}' failure.",
                                            load.Request.GroupName, assetName),
                             userData);
    }
    // A null hearable must not be passed on, since SetHearable would recycle the agent that has
    // just started. One that went away during the load is passed on for exactly that effect. The
    // success event follows in either case.
    if (load.Hearable || load.Hearable.Expired()) agent->SetHearable(load.Hearable);
    Mod::Event->Fire(this, PlaySuccessEventArgs::Make(id, assetName, agent, load.Hearable, duration,
                                                      load.UserData));
}

void SoundMod::OnLoadFailure(const std::string&, const std::string& message,
                             const std::any& userData) {
    const auto& load = std::any_cast<const LoadData&>(userData);
    std::erase(_loadingSounds, load.Request.SoundId);
    // Drops the mark of a sound that was stopped while it loaded. Its failure event is still sent.
    _unloadingSounds.erase(load.Request.SoundId);
    Mod::Event->Fire(this, PlayFailureEventArgs::Make(load.Request, message, load.UserData));
}

void SoundMod::OnLoadUpdate(const std::string&, float progress, const std::any& userData) {
    const auto& load = std::any_cast<const LoadData&>(userData);
    Mod::Event->Fire(this, PlayUpdateEventArgs::Make(load.Request, progress, load.UserData));
}

void SoundMod::OnLoadDependencyAsset(const std::string&, const std::string& dependencyAssetName,
                                     int loadedCount, int totalCount, const std::any& userData) {
    const auto& load = std::any_cast<const LoadData&>(userData);
    Mod::Event->Fire(this, PlayDependencyEventArgs::Make(load.Request, dependencyAssetName,
                                                         loadedCount, totalCount, load.UserData));
}

}  // namespace Bastrel
