#pragma once

#include "tools/content/sound/waveform.h"

namespace content {

/// What a room adds to `sound`, without the sound itself; it dies away in `seconds`.
Waveform Reverberation(const Waveform& sound, float seconds);

/// The echoes of `sound`, `seconds` apart, in one ear and then the other, each duller.
Waveform Echoes(const Waveform& sound, double seconds);

/// Dips the level by `depth` (0 to 1) on every beat, which leaves room for the bass drum.
void Pump(Waveform& sound, double beatSeconds, float depth);

}  // namespace content
