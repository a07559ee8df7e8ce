#pragma once

#include "engine/base/color.h"
#include "engine/base/statics.h"

namespace engine {

/// The fog of the whole world. It thickens linearly with the depth in front of a camera.
struct Fog {
    static inline bool& enabled = GameStatic<bool>(false);
    static inline Color& color = GameStatic<Color>(Color::Hex(0x808080));
    static inline float& start = GameStatic<float>(0.0f);
    static inline float& end = GameStatic<float>(300.0f);
};

}  // namespace engine
