/*
 * Listens for the end of a race only while enabled, and plays the win effect and sound at the
 * finish line.
 */
#include "game/legacy/stage/game_end_effect.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"

using Bastrel::Mod;

ENGINE_TYPE(GameEndEffect, engine::Component, WinEffect, WinAudio);

void GameEndEffect::OnEnable() { Mod::Event->Subscribe(this, &GameEndEffect::OnGameEnd); }

void GameEndEffect::OnDisable() {
    // The event module may already be gone when this is disabled.
    if (Mod::Event) Mod::Event->Unsubscribe(this, &GameEndEffect::OnGameEnd);
}

void GameEndEffect::OnGameEnd(const GameEndEventArgs& e) {
    // EndTrack is set only on a win, so a loss must leave before it is used.
    if (!e.IfWin) return;
    GetTransform().SetPosition(e.EndTrack->transform.Position());
    GetTransform().SetRotation(e.EndTrack->transform.Rotation());
    WinEffect->Play();
    WinAudio->Play();
}
