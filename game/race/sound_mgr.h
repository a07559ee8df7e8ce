#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "game/data/text_tables/descs.h"

/// The race's own player of flat sounds. It is silent while the player's sound setting is off, and
/// for a type without a clip.
class SoundMgr final : public Singleton<SoundMgr> {
public:
    static constexpr int cfg_initSoundSourceNum = 10;
    static constexpr const char* cfg_BGMusicName = "BGMusic";
    static constexpr const char* cfg_SoundMusicName = "SoundMusic";

    static SoundMgr& GetInstance() { return Instance(); }

    /// Makes the sources below `parent`.
    void Init(engine::Node& parent);

    /// Loads the clips of the "sound" table, one every 0.1 s.
    engine::Routine LoadMusic(std::function<void()> callBack);

    void Play2DSound(AudioType eType, bool loop = false, float pitch = 1);

    /// Stops the first source that plays it.
    void StopSound(AudioType eType);
    /// Stops everything but the music.
    void StopSound();

    void PlayBGMusic(AudioType eType);
    void StopBGMusic() { m_BGMusic->Stop(); }
    void SetVoice(float vol);

    /// The first effect source that is silent, or a new one.
    engine::AudioSource& GetFreeSource();

private:
    std::shared_ptr<engine::AudioClip> ClipOf(AudioType eType) const;
    engine::AudioSource& AddSource();

    std::map<AudioType, std::shared_ptr<engine::AudioClip>> m_SoundDict;
    engine::Ref<engine::Node> m_SourceObj;
    engine::Ref<engine::AudioSource> m_Source;  ///< The one used last.
    engine::Ref<engine::AudioSource> m_BGMusic;
    std::vector<engine::Ref<engine::AudioSource>> SourceList;
};
