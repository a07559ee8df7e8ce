#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/renderers/particle_system.h"
#include "game/legacy/race_events.h"

/// Moves to the finish line and celebrates when the player crosses it.
class GameEndEffect final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameEndEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEnd(const GameEndEventArgs& e);

    engine::Ref<engine::ParticleSystem> WinEffect;
    engine::Ref<engine::AudioSource> WinAudio;
};
