#pragma once

#include <vector>

#include "engine/base/describe.h"

namespace engine {

/// A smooth function through keys. Stored as a list of `[time, value]`, flat at each key, or of
/// `[time, value, slopeIn, slopeOut]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;  ///< Value for each unit of time.
        float slopeOut = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    /// Level before the first key and after the last; 0 without keys.
    float At(float time) const;
};

ENGINE_DECLARE_CODEC(Curve, Custom);

}  // namespace engine
