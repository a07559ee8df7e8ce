/*
 * Starts its clip when enabled, if asked to, and moves it on with each update.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"

namespace engine {

ENGINE_TYPE(ClipPlayer, Component, clip, playOnEnable);

void ClipPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void ClipPlayer::OnUpdate() { m_Playback.Advance(Time::Delta()); }

}  // namespace engine
