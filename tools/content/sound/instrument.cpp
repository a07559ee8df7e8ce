/*
 * Renders a note as the sum of its instrument's tones. For each sample PlayTone() works out the
 * pitch, adds up the oscillators, filters the sum and shapes its level. Phases, noise and filter
 * memory are created anew for each tone of each note, so the same note gives the same samples
 * again. The codec at the top lets the two-number settings of a tone be written as pairs.
 */
#include "tools/content/sound/instrument.h"

#include <cstdint>
#include <numbers>

#include "engine/base/describe.h"
#include "tools/content/sound/filter.h"

namespace engine {

// Must stand before the description of Tone further down, as a specialization has to be declared
// before its first use.
template <class Pair>
requires std::same_as<Pair, content::Tone::Fading> || std::same_as<Pair, content::Tone::Wobble>
struct Codec<Pair> {
    static void Read(Pair& pair, const Value& value, ReadContext& context) {
        Vec2 numbers{};
        ReadValue(numbers, value, context);
        pair = {numbers.x, numbers.y};
    }
    static Value Write(const Pair& pair) {
        const auto [first, second] = pair;
        return WriteValue(Vec2(first, second));
    }
};

}  // namespace engine

namespace content {

using engine::Vec2;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// After this many decays a ringing tone is 52 dB down.
constexpr float kDecaysToSilence = 2;

// exp(-3) is about 0.05, which makes `decay` the time of the fall to a twentieth.
float Remaining(float decay, float time) { return std::exp(-3 * time / decay); }
float ValueAt(Tone::Fading fading, float time) {
    return fading.amount == 0 ? 0 : fading.amount * Remaining(fading.decay, time);
}
float ValueAt(Tone::Wobble wobble, double time) {
    if (wobble.depth == 0) return 0;
    return wobble.depth * static_cast<float>(std::sin(kTurn * wobble.hertz * time));
}

/// What to take off a jump at phase 0 so that its overtones do not fold back as whistles.
double SoftenJump(double phase, double step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

double Fraction(double value) { return value - std::floor(value); }

struct Oscillator {
    double tuning = 1;
    Vec2 gain{1};
    double turns = 0;
    uint32_t noise = 1;

    /// The next sample, `step` of a turn further on.
    double Next(const Tone& tone, double step, float shimmer) {
        // Scaled before use, so that SoftenJump() smooths over this oscillator's own step.
        step *= tuning;
        // Left unwrapped, because the sine below runs at shimmerRatio times this value and would
        // jump at each wrap if the ratio is not whole.
        turns += step;
        const double bent =
            shimmer == 0 ? 0 : shimmer / kTurn * std::sin(kTurn * turns * tone.shimmerRatio);
        const double phase = Fraction(turns + bent);
        switch (tone.wave) {
            case Tone::Wave::Sine: return std::sin(kTurn * phase);
            // The quarter turn makes it start at 0 and rise, like the sine: phase 0.25 gives 1 and
            // 0.75 gives -1.
            case Tone::Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
            case Tone::Wave::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
            case Tone::Wave::Square:
                return (phase < 0.5 ? 1 : -1) + SoftenJump(phase, step) -
                       SoftenJump(Fraction(phase + 0.5), step);
            case Tone::Wave::Noise: break;
        }
        // Unsigned overflow wraps by definition, and the division maps the 32 bits to -1 up to
        // just below 1. Pitch has no effect on noise.
        noise = noise * 1'664'525u + 1'013'904'223u;
        return noise / 2'147'483'648.0 - 1;
    }
};

std::vector<Oscillator> OscillatorsOf(const Tone& tone) {
    if (tone.detune == 0) return {Oscillator{}};
    const double apart = std::exp2(tone.detune / 1200.0);
    // The side oscillators get other phases and noise seeds, so that the three do not start in
    // step or hiss alike. A detune of 1200 cents would put them an octave below and above.
    return {{1, Vec2(0.6f), 0, 1},
            {1 / apart, PanGains(-0.8f) * 0.55f, 0.31, 0x9e3779b9u},
            {apart, PanGains(0.8f) * 0.55f, 0.73, 0x7f4a7c15u}};
}

float Level(const Tone& tone, float time, float held) {
    // The stages are multiplied, so a note let go during its attack fades from the level it has
    // reached. The decay runs from time 0: with a sustain of 0.5, one decay leaves about 0.525.
    float level = tone.gain * Swell(time / tone.attack);
    if (tone.decay > 0) level *= tone.sustain + (1 - tone.sustain) * Remaining(tone.decay, time);
    if (time > held) level *= 1 - Swell((time - held) / tone.release);
    return level;
}

Waveform PlayTone(const Tone& tone, double hertz, float seconds) {
    // With an attack of 0.004 and a decay of 0.3, a ringing tone is held for 0.604 s whatever the
    // note's length.
    const float held = tone.rings ? tone.attack + tone.decay * kDecaysToSilence : seconds;
    std::vector<Oscillator> oscillators = OscillatorsOf(tone);
    Filter low(Filter::Pass::Low, tone.lowpass, tone.resonance);
    Filter band(Filter::Pass::Band, tone.bandpass, tone.resonance);
    Filter high(Filter::Pass::High, tone.highpass);

    Waveform sound(FrameAt(held + tone.release));
    for (size_t i = 0; i < sound.size(); ++i) {
        const double exactTime = static_cast<double>(i) / kSampleRate;
        const auto time = static_cast<float>(exactTime);
        // The slide reaches its full amount at `seconds` and goes on moving during the release.
        const float semitones = ValueAt(tone.bend, time) + tone.slide * time / seconds +
                                ValueAt(tone.vibrato, exactTime) / 100;
        const double step = hertz * tone.ratio * std::exp2(semitones / 12.0) / kSampleRate;
        const float shimmer = ValueAt(tone.shimmer, time);

        Vec2 frame(0);
        for (Oscillator& oscillator : oscillators)
            frame += oscillator.gain * static_cast<float>(oscillator.Next(tone, step, shimmer));

        // Retuned before the frame is filtered, so the shift applies to this very sample. An
        // amount of 1 starts an octave up; the high pass stays put.
        if (tone.sweep.amount != 0) {
            const float shift = std::exp2(ValueAt(tone.sweep, time));
            low.Tune(tone.lowpass * shift);
            band.Tune(tone.bandpass * shift);
        }
        if (tone.lowpass > 0) frame = low.Process(frame);
        if (tone.bandpass > 0) frame = band.Process(frame);
        if (tone.highpass > 0) frame = high.Process(frame);

        // Swings between 1 and 1 - depth, so tremolo does not make a tone louder: a depth of 0.4
        // stays within 0.6 and 1.
        const float tremolo = 1 - (tone.tremolo.depth + ValueAt(tone.tremolo, exactTime)) / 2;
        sound[i] = frame * Level(tone, time, held) * tremolo;
    }
    return sound;
}

}  // namespace

ENGINE_ENUM(Tone::Wave, Sine, Triangle, Saw, Square, Noise);
ENGINE_TYPE(Tone, void, wave, ratio, gain, detune, attack, decay, sustain, release, rings, bend,
            slide, vibrato, tremolo, shimmer, shimmerRatio, lowpass, bandpass, highpass, resonance,
            sweep);

// An instrument without tones gives an empty waveform.
Waveform PlayNote(const Instrument& instrument, double hertz, double seconds) {
    Waveform sound;
    for (const Tone& tone : instrument)
        MixInto(sound, PlayTone(tone, hertz, static_cast<float>(seconds)), 0, Vec2(1));
    return sound;
}

}  // namespace content
