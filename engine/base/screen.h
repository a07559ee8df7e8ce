#pragma once

#include "engine/base/math.h"
#include "engine/base/statics.h"

namespace engine {

enum class ScreenOrientation { AutoRotation, Portrait };

/// The part of the window that shows the game, in pixels, origin bottom left. The host sets it.
struct Screen {
    static inline int& width = EngineStatic<int>(720);
    static inline int& height = EngineStatic<int>(1280);
    static inline float& dpi = EngineStatic<float>(96.0f);

    /// What the game asks of a phone. A window shows it upright in any case.
    static inline auto& orientation = EngineStatic<ScreenOrientation>();

    static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace engine
