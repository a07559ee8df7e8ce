#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"

namespace engine {

/// A straight piece of a shape's outline, in texels.
struct OutlineSegment {
    Vec2 from{};
    Vec2 to{};
};

/// Turns the coverage of a shape, `width` texels to a row, into the distance to its outline:
/// half brightness on the outline, full at `reach` texels inside and none at `reach` outside.
/// `grow` moves the outline outwards by that many texels.
void CoverageToDistance(std::span<uint8_t> texels, int width,
                        std::span<const OutlineSegment> outline, float reach, float grow);

}  // namespace engine
