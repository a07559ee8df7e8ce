#pragma once

#include "engine/base/describe.h"

namespace engine {

/// A point of a box, from its bottom left (0, 0) to its top right (1, 1). Stored as `[x, y]` or as
/// center, left, right, top, bottom, topLeft, topRight, bottomLeft or bottomRight.
struct Alignment : Vec2 {
    Alignment(float alongX = 0.5f, float alongY = 0.5f) : Vec2(alongX, alongY) {}
    Alignment(Vec2 point) : Vec2(point) {}

    static std::optional<Alignment> Named(std::string_view name);
};

ENGINE_DECLARE_CODEC(Alignment, Custom);

}  // namespace engine
