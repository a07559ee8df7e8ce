#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/statics.h"

/// Loops the music of a level-scene race.
class GameMusicManager final : public engine::Component {
public:
    static inline auto& Instance = engine::GameStatic<engine::Ref<GameMusicManager>>();

    static void Describe(engine::TypeBuilder<GameMusicManager>& type);

    void LoadAudioClip(std::shared_ptr<engine::AudioClip> clip);
    /// Plays the loaded clip, whatever the level.
    void PlaySoundByLevelId(int id);
    void StopMusic() { AudioElement->Stop(); }

    engine::Ref<engine::AudioSource> AudioElement;

private:
    void OnCreate() override { Instance = this; }
};
