/*
 * Plays each track into a waveform of its own, sums them, adds a shared reverberation and finishes
 * the mix. Tracks are first brought to their own levels and the sum to the score's loudness, so
 * only the differences between track levels matter.
 */
#include "tools/content/sound/score.h"

#include <map>
#include <utility>

#include "tools/content/sound/effects.h"
#include "tools/content/sound/filter.h"

namespace content {

using engine::Vec2;

namespace {

constexpr double kEchoBars = 3.0 / 16;

void Amplify(Waveform& sound, float decibels) {
    const float gain = GainOf(decibels);
    for (Vec2& frame : sound) frame *= gain;
}

Waveform PlayTrack(const Track& track) {
    // Music repeats its notes, so each is played once and copied.
    std::map<std::pair<double, size_t>, Waveform> played;
    Waveform sound;
    for (const Note& note : track.notes) {
        const double seconds = note.length * track.barSeconds;
        // The key holds the length in frames, so lengths that round to the same frame share a
        // take. Strength is left out because it is applied in the mixing.
        Waveform& take = played[{note.hertz, FrameAt(seconds)}];
        if (take.empty()) take = PlayNote(track.instrument, note.hertz, seconds);
        MixInto(sound, take, FrameAt(track.start + note.start * track.barSeconds),
                PanGains(track.pan) * note.strength);
    }
    if (track.echo > 0)
        MixInto(sound, Echoes(sound, track.barSeconds * kEchoBars), 0, Vec2(track.echo));
    // Pumping follows the echoes so that it acts on them too, and the level is measured last, on
    // all of it.
    if (track.pump > 0) Pump(sound, track.barSeconds / 4, track.pump);
    // A track measured at -20 dB with a level of -6 is raised by 14 dB.
    Amplify(sound, track.level - Loudness(sound));
    return sound;
}

void RemoveOffset(Waveform& sound) {
    sound.resize(sound.size() + FrameAt(0.2), Vec2(0));  // The filter rings on a little.
    Filter filter(Filter::Pass::High, 24);
    for (Vec2& frame : sound) frame = filter.Process(frame);
}

// Folds the tail onto the start: with 100 frames, frames 150 and 250 are both added to frame 50. A
// shorter sound is padded with silence. `frames` must be above 0.
void CloseLoop(Waveform& sound, size_t frames) {
    for (size_t i = frames; i < sound.size(); ++i) sound[i % frames] += sound[i];
    sound.resize(frames, Vec2(0));
}

void CutSilentEnd(Waveform& sound) {
    // The threshold lies 48 dB under the sound's own peak, so quiet sounds are not cut sooner than
    // loud ones.
    const float inaudible = GainOf(Peak(sound) - 48);
    while (!sound.empty() && glm::length(sound.back()) < inaudible) sound.pop_back();
    const size_t fade = std::min(FrameAt(0.05), sound.size() / 4);
    // Counts back from the end, where Swell(0) makes the very last frame silent.
    for (size_t i = 0; i < fade; ++i)
        sound[sound.size() - 1 - i] *= Swell(static_cast<float>(i) / fade);
}

}  // namespace

Waveform Perform(const Score& score) {
    Waveform sound;
    Waveform intoRoom;
    for (const Track& track : score.tracks) {
        const Waveform part = PlayTrack(track);
        MixInto(sound, part, 0, Vec2(1));
        if (track.reverb > 0) MixInto(intoRoom, part, 0, Vec2(track.reverb));
    }
    if (!intoRoom.empty()) MixInto(sound, Reverberation(intoRoom, score.roomSeconds), 0, Vec2(1));
    // Runs before the loop is closed, so that the filter's ringing is folded in as well.
    RemoveOffset(sound);

    if (score.loopSeconds > 0)
        CloseLoop(sound, FrameAt(score.loopSeconds));
    else
        CutSilentEnd(sound);
    Amplify(sound, score.loudness - Loudness(sound));
    return sound;
}

}  // namespace content
