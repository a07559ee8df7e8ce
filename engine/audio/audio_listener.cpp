/*
 * Lists the enabled listeners in the order they were enabled; the last is current, and when it is
 * disabled the one before it takes over.
 */
#include "engine/audio/audio_listener.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

auto& running = EngineStatic<std::vector<AudioListener*>>();

}  // namespace

ENGINE_TYPE(AudioListener, Component);

AudioListener* AudioListener::Current() { return running.empty() ? nullptr : running.back(); }

void AudioListener::OnEnable() { running.push_back(this); }
void AudioListener::OnDisable() { std::erase(running, this); }

}  // namespace engine
