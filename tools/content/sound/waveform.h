#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/recording.h"
#include "engine/base/math.h"

namespace content {

using engine::kSampleRate;

/// Stereo sound at kSampleRate: x is the left channel, y the right; full scale is 1.
using Waveform = std::vector<engine::Vec2>;

inline size_t FrameAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

/// Rises from 0 to 1 without a corner as `t` does. A rise and a fall always add up to 1.
inline float Swell(float t) { return t >= 1 ? 1 : 0.5f - 0.5f * std::cos(engine::kPi * t); }

/// Adds `part` to `whole` from frame `start` on, lengthening `whole` as needed.
void MixInto(Waveform& whole, const Waveform& part, size_t start, engine::Vec2 gain);

/// The gains of the two channels, at constant power, for -1 (left) to 1 (right).
engine::Vec2 PanGains(float pan);

/// The highest sample, in decibels of full scale.
float Peak(const Waveform& sound);

/// How loud the loudest fifth of a second sounds to the ear, in decibels of full scale (the
/// weighting follows broadcasting's loudness units).
float Loudness(const Waveform& sound);

}  // namespace content
