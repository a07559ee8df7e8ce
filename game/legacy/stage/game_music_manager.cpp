/*
 * Plays one audio source in a loop; LoadAudioClip has to come before PlaySoundByLevelId, which
 * starts whatever clip the source holds.
 */
#include "game/legacy/stage/game_music_manager.h"

#include "engine/base/describe.h"

ENGINE_TYPE(GameMusicManager, engine::Component, AudioElement);

void GameMusicManager::LoadAudioClip(std::shared_ptr<engine::AudioClip> clip) {
    AudioElement->SetClip(std::move(clip));
}

void GameMusicManager::PlaySoundByLevelId(int) {
    AudioElement->loop = true;
    AudioElement->Play();
}
