#pragma once

#include <cstdint>

namespace engine {

/// How a movement gathers and loses speed. `In` starts slowly, `Out` arrives slowly.
enum class Ease : uint8_t {
    Linear,
    Hold,  ///< Stays at the start, and jumps at the end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,   ///< Winds up first.
    OutBack,  ///< Overshoots by a tenth and settles.
    OutElastic,
    OutBounce,
};

/// The share of the way covered at `t`, which is clamped to [0, 1]: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace engine
