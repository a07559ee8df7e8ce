/*
 * Mixes waveforms and measures them. Samples and gains are linear, while both measurements come
 * back in decibels through one conversion from power.
 */
#include "tools/content/sound/waveform.h"

#include "tools/content/sound/filter.h"

namespace content {

using engine::Vec2;

namespace {

// Keeps the logarithm finite: pure silence measures -200 dB.
constexpr double kSilence = 1e-20;

float DecibelsOfPower(double power) {
    return static_cast<float>(10 * std::log10(std::max(power, kSilence)));
}

}  // namespace

void MixInto(Waveform& whole, const Waveform& part, size_t start, Vec2 gain) {
    if (whole.size() < start + part.size()) whole.resize(start + part.size(), Vec2(0));
    for (size_t i = 0; i < part.size(); ++i) whole[start + i] += part[i] * gain;
}

// The squares add up to 2: the centre gives 1 and 1, and hard left about 1.41 and 0.
Vec2 PanGains(float pan) { return {std::sqrt(1 - pan), std::sqrt(1 + pan)}; }

float Peak(const Waveform& sound) {
    float peak = 0;
    for (const Vec2 frame : sound) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return DecibelsOfPower(peak * peak);
}

float Loudness(const Waveform& sound) {
    // The ear misses the deepest bass and hears the treble 4 dB louder than it is.
    Filter bass(Filter::Pass::High, 38, 0.5f);
    Filter treble(Filter::Pass::Low, 1500, 0.5f);
    const float trebleGain = GainOf(4);

    // A ring of the latest frame energies. It starts at zero, so a sound shorter than the window
    // is still averaged over the whole of it.
    std::vector<float> window(FrameAt(0.2));
    double energy = 0;
    double most = 0;
    auto next = window.begin();
    for (const Vec2 frame : sound) {
        const Vec2 audible = bass.Process(frame);
        // Where the low-pass lets everything through the gains add up to 1; far above it only
        // trebleGain remains.
        const Vec2 heard = audible * trebleGain + treble.Process(audible) * (1 - trebleGain);
        float& oldest = *next;
        if (++next == window.end()) next = window.begin();
        energy -= oldest;
        oldest = glm::dot(heard, heard);
        energy += oldest;
        most = std::max(most, energy);
    }
    return DecibelsOfPower(most / static_cast<double>(window.size()));
}

}  // namespace content
