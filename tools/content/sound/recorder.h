#pragma once

#include "engine/audio/recording.h"
#include "tools/content/sound/waveform.h"

namespace content {

/// Stores a sound for the game: effects as they are, so that they start at once; music, which is
/// anything longer than ten seconds, compressed to about a fifteenth.
engine::Recording Record(const Waveform& sound);

}  // namespace content
