/*
 * Adds space and movement to stereo sound, one frame at a time. Reverberation() and Echoes() feed
 * delay lines back into themselves and return a new waveform, longer than the input so that the
 * tail fits. Pump() changes the level in place. Within a step a delay must be read before it is
 * pushed, since the push overwrites its oldest frame.
 */
#include "tools/content/sound/effects.h"

#include <array>

#include "tools/content/sound/filter.h"

namespace content {

using engine::Vec2;

namespace {

// A ring in which m_Next marks the oldest frame, so a frame comes out `frames` steps after it went
// in. It needs at least one frame.
class Delay {
public:
    explicit Delay(size_t frames) : m_Line(frames, Vec2(0)) {}

    Vec2 Oldest() const { return m_Line[m_Next]; }
    void Push(Vec2 frame) {
        m_Line[m_Next] = frame;
        if (++m_Next == m_Line.size()) m_Next = 0;
    }

private:
    Waveform m_Line;
    size_t m_Next = 0;
};

Vec2 FrameOrSilence(const Waveform& sound, size_t i) {
    return i < sound.size() ? sound[i] : Vec2(0);
}

Vec2 Swapped(Vec2 frame) { return {frame.y, frame.x}; }

}  // namespace

Waveform Reverberation(const Waveform& sound, float seconds) {
    // Delays of prime lengths that feed each other, behind a few that smear the input.
    constexpr std::array<size_t, 8> kWalls{1031, 1327, 1523, 1871, 2053, 2311, 2687, 3067};
    constexpr float kSmear = 0.6f;
    struct Wall {
        Delay delay;
        float gain;
        Filter absorb{Filter::Pass::Low, 6500};
    };
    std::vector<Wall> walls;
    for (const size_t frames : kWalls)
        walls.push_back({Delay(frames), GainOf(-60 * (frames / (seconds * kSampleRate)))});
    std::array smears{Delay(113), Delay(241), Delay(379), Delay(557)};
    Filter rumble(Filter::Pass::High, 250);

    Waveform room(sound.size() + FrameAt(seconds));
    for (size_t i = 0; i < room.size(); ++i) {
        Vec2 input = rumble.Process(FrameOrSilence(sound, i));
        for (Delay& smear : smears) {
            // An all-pass step: it spreads the input in time without favouring any frequency,
            // which needs the same kSmear in both lines.
            const Vec2 fed = input + smear.Oldest() * kSmear;
            input = smear.Oldest() - fed * kSmear;
            smear.Push(fed);
        }
        Vec2 sum(0);
        Vec2 heard(0);
        for (size_t w = 0; w < walls.size(); ++w) {
            const Vec2 arriving = walls[w].delay.Oldest();
            sum += arriving;
            // The signs differ between the ears from wall to wall, which makes the room sound
            // wide.
            heard += arriving * Vec2(w & 1 ? -1 : 1, w & 2 ? -1 : 1);
        }
        // Taking 2/N of the sum off each wall mixes them without changing their total energy, so
        // only `gain` and `absorb` make the room fade.
        const Vec2 shared = sum * (2.0f / kWalls.size());
        for (Wall& wall : walls)
            wall.delay.Push(input + wall.absorb.Process(wall.delay.Oldest() - shared) * wall.gain);
        room[i] = heard * 0.25f;
    }
    return room;
}

Waveform Echoes(const Waveform& sound, double seconds) {
    constexpr float kFeedback = 0.4f;
    constexpr int kAudibleEchoes = 8;
    Delay delay(FrameAt(seconds));
    Filter dull(Filter::Pass::Low, 3200);

    // Room for eight whole echoes; the eighth is down to 0.4^7, about 0.0016 of the first.
    Waveform echoes(sound.size() + FrameAt(seconds) * kAudibleEchoes);
    for (size_t i = 0; i < echoes.size(); ++i) {
        echoes[i] = delay.Oldest();
        const Vec2 input = FrameOrSilence(sound, i) * PanGains(-0.8f);
        delay.Push(dull.Process(input + Swapped(echoes[i]) * kFeedback));
    }
    return echoes;
}

void Pump(Waveform& sound, double beatSeconds, float depth) {
    constexpr float kDip = 0.03f;  // Shares of a beat.
    constexpr float kRecovery = 0.6f;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double beats = static_cast<double>(i) / kSampleRate / beatSeconds;
        const auto t = static_cast<float>(beats - std::floor(beats));
        // With beats of 0.5 s the level is lowest after 15 ms and back after 315 ms. Beats are
        // counted from the start of `sound`.
        sound[i] *= 1 - depth * (t < kDip ? Swell(t / kDip) : 1 - Swell((t - kDip) / kRecovery));
    }
}

}  // namespace content
