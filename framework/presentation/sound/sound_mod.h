/*
 * Declares the module that loads sounds by name and plays them in named groups, together with the
 * events that report on each request. A sound is known by its id from PlaySound on: first in the
 * list of loading ids, then in the agent that plays it. The request is copied into the load's user
 * data, and the failure, update and dependency events repeat it, so that a subscriber can tell
 * which call they belong to.
 */
#pragma once

#include <set>

#include "engine/audio/audio_listener.h"
#include "framework/presentation/sound/sound_group.h"
#include "framework/resource/scene_mod.h"

namespace Bastrel {

/// Loads sounds and plays them in groups. A bad argument is logged and gives -1, false, null, 0 or
/// nothing.
class SoundMod final : public ModBase {
public:
    // Real ids count up from 0, so this never equals one. Agents start with the same value.
    static constexpr int InvalidSoundId = -1;

    // OnInit unpacks these fields by position. Swapping the two flags would still compile but
    // exchange their meaning, and a new field needs a new name in that binding.
    struct GroupInfo {
        static void Describe(engine::TypeBuilder<GroupInfo>& type);

        std::string _name;
        bool _avoidReplaced = false;
        bool _mute = false;
        float _volume = 1;
        int _agentCount = 1;
    };

    struct PlayRequest {
        int SoundId = InvalidSoundId;
        std::string AssetName;
        std::string GroupName;
        // The member has the same name as its type, so the type must be qualified.
        Bastrel::PlaySoundParams PlaySoundParams;
    };
    struct PlaySuccess {
        int SoundId = InvalidSoundId;
        std::string AssetName;
        // A reference that doesn't own the agent, which may have moved on to another sound by the
        // time this is read. Compare its Id with SoundId first.
        engine::Ref<Bastrel::SoundAgent> SoundAgent;
        engine::Ref<IHearable> Hearable;
        float Duration = 0;  ///< Seconds that the clip took to load.
        std::any UserData;
    };
    // As the base comes first in aggregate initialization, the payload is made from the whole
    // request followed by the fields below.
    struct PlayFailure : PlayRequest {
        std::string Message;
        std::any UserData;
    };
    struct PlayUpdate : PlayRequest {
        float Progress = 0;
        std::any UserData;
    };
    struct PlayDependency : PlayRequest {
        std::string DependencyAssetName;
        int LoadedCount = 0;
        int TotalCount = 0;
        std::any UserData;
    };
    using PlaySuccessEventArgs = Payload<PlaySuccess>;
    using PlayFailureEventArgs = Payload<PlayFailure>;
    using PlayUpdateEventArgs = Payload<PlayUpdate>;
    using PlayDependencyEventArgs = Payload<PlayDependency>;

    static void Describe(engine::TypeBuilder<SoundMod>& type);

    /// Returns the sound's id at once; it starts when its clip has loaded.
    int PlaySound(const std::string& assetName, const std::string& groupName,
                  const PlaySoundParams& playParams, engine::Ref<IHearable> hearable,
                  const std::any& userData);
    int PlaySound(const std::string& assetName, const std::string& groupName,
                  const PlaySoundParams& playParams, const std::any& userData) {
        return PlaySound(assetName, groupName, playParams, nullptr, userData);
    }
    // Plays with default parameters. A third argument on its own is always the user data, since
    // std::any accepts any copyable type; to pass parameters, pass user data as well.
    int PlaySound(const std::string& assetName, const std::string& groupName,
                  const std::any& userData = {}) {
        return PlaySound(assetName, groupName, {}, nullptr, userData);
    }

    /// Both give the playback time. A sound that is stopped while it loads never starts.
    float StopSound(int soundId, float fadeOutSeconds = 0);
    float PauseSound(int soundId, float fadeOutSeconds = 0);
    void ResumeSound(int soundId, float fadeInSeconds = 0);
    void StopLoadedSounds(float fadeOutSeconds = 0);
    void StopLoadingSounds();

    /// Looks in the named group first.
    float SoundTime(int soundId, std::string_view groupName = {}) const;

    // A reference to the live list, which changes as loads start and end. Stopped sounds stay in
    // it until their load finishes.
    const std::vector<int>& LoadingSoundIds() const { return _loadingSounds; }
    bool IsLoadingSound(int soundId) const {
        return std::ranges::count(_loadingSounds, soundId) > 0;
    }

    int SoundGroupCount() const { return static_cast<int>(_soundGroups.size()); }
    std::vector<SoundGroup*> SoundGroups() const {
        return {_soundGroups.begin(), _soundGroups.end()};
    }
    // An empty name also logs a warning, through GetSoundGroup.
    bool HasSoundGroup(std::string_view groupName) const { return GetSoundGroup(groupName); }
    SoundGroup* GetSoundGroup(std::string_view groupName) const;

    /// False, without a message, when the name is taken.
    bool AddSoundGroup(SoundGroup* group, const std::string& groupName, bool avoidReplaced,
                       bool mute, float volume, int agentCount, engine::MixerGroup* mixerGroup);

    engine::AudioMixer* AudioMixer() const { return _audioMixer; }

    /// The one that was set, else a scene's, else the module's own.
    engine::AudioListener* AudioListener();
    // Switches the module's own listener off. After null, the next call of AudioListener searches
    // again.
    void SetAudioListener(engine::AudioListener* listener);

private:
    // Goes through the loader inside a std::any, so it must stay copyable. The request is held by
    // value, as the caller's arguments may be gone when the load ends. Group and hearable are only
    // referred to and can disappear meanwhile.
    struct LoadData {
        PlayRequest Request;
        engine::Ref<SoundGroup> Group;
        engine::Ref<IHearable> Hearable;
        std::any UserData;
    };

    void OnCreate() override { Mod::Sound.Claim(*this); }
    void OnInit() override;
    // Nothing to do here, as the agents follow their sounds in their own OnUpdate.
    void OnTick(float, float) override {}
    void OnExit() override;

    SoundGroup* GroupOfSound(int soundId) const;
    engine::AudioListener* FindSceneListener() const;
    void OnSceneLoaded(const SceneMod::LoadSuccessEventArgs&);
    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& userData);
    void OnLoadFailure(const std::string& assetName, const std::string& message,
                       const std::any& userData);
    void OnLoadUpdate(const std::string& assetName, float progress, const std::any& userData);
    void OnLoadDependencyAsset(const std::string& assetName, const std::string& dependencyAssetName,
                               int loadedCount, int totalCount, const std::any& userData);

    engine::Ref<engine::AudioMixer> _audioMixer;
    // Read once, in OnInit; later changes make no groups.
    std::vector<GroupInfo> _groupInfos;

    // The listener in use, kept so that AudioListener needn't search the scenes at each call.
    engine::Ref<engine::AudioListener> _audioListener;
    engine::Ref<engine::AudioListener> _defaultListener;
    std::vector<engine::Ref<SoundGroup>> _soundGroups;
    std::vector<int> _loadingSounds;
    // An id leaves this set when its load succeeds or fails.
    std::set<int> _unloadingSounds;  ///< Stopped while loading.
    AssetLoadCallbacks _loadCallbacks;
    int _nextId = 0;
};

}  // namespace Bastrel
