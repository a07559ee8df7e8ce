#pragma once

#include <vector>

#include "engine/base/type.h"
#include "tools/content/sound/waveform.h"

namespace content {

/// One oscillator with its envelope and filters. Times are in seconds, and a decay is the time in
/// which something falls to a twentieth.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    /// Something that starts at `amount` and dies away. Written `[amount, decay]`.
    struct Fading {
        float amount = 0;
        float decay = 1;
    };

    /// Written `[depth, hertz]`.
    struct Wobble {
        float depth = 0;
        float hertz = 0;
    };

    static void Describe(engine::TypeBuilder<Tone>& type);

    Wave wave = Wave::Sine;
    float ratio = 1;   ///< Of the tone's frequency to the note's.
    float gain = 1;    ///< Against the instrument's other tones.
    float detune = 0;  ///< Cents to two more oscillators, one in each ear.

    float attack = 0.004f;
    float decay = 0;  ///< 0 holds the level.
    float sustain = 0;
    float release = 0.03f;
    bool rings = false;  ///< Decays to silence however short the note, as a drum or bell does.

    Fading bend;      ///< Semitones off the note.
    float slide = 0;  ///< Semitones moved over the length of the note.
    Wobble vibrato;   ///< Depth in cents.
    Wobble tremolo;   ///< Depth from 0 to 1.

    Fading shimmer;          ///< Radians by which a sine bends the phase: bells, keys, plucks.
    float shimmerRatio = 1;  ///< Of that sine's frequency to the tone's.

    float lowpass = 0;  ///< Hertz; 0 for none, as for the next two.
    float bandpass = 0;
    float highpass = 0;
    float resonance = 0.7f;  ///< Of the low and the band pass.
    Fading sweep;            ///< Octaves by which those two are shifted.
};

/// Tones that sound together.
using Instrument = std::vector<Tone>;

/// One note, held for `seconds`, with its release. It starts and ends in silence.
Waveform PlayNote(const Instrument& instrument, double hertz, double seconds);

}  // namespace content
