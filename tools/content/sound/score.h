#pragma once

#include <vector>

#include "tools/content/sound/instrument.h"
#include "tools/content/sound/notation.h"

namespace content {

/// What one instrument plays.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double start = 0;       ///< Seconds before its first bar.
    double barSeconds = 1;  ///< Of four beats.

    float level = 0;   ///< Its loudness against the other tracks, in decibels, as measured.
    float pan = 0;     ///< From -1 (left) to 1.
    float reverb = 0;  ///< From 0 to 1, as are the next two.
    float echo = 0;
    float pump = 0;
};

/// A sound effect or a piece of music.
struct Score {
    std::vector<Track> tracks;
    float loudness = -16;  ///< What Loudness() is to measure.
    float roomSeconds = 1;

    /// Above 0, the length of a loop: whatever rings past its end is heard at its start.
    double loopSeconds = 0;
};

/// Plays the score. A sound that does not loop ends, in silence, once it can no longer be heard.
Waveform Perform(const Score& score);

}  // namespace content
