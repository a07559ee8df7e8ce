#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class DistanceTexture;
class Font;

/// The fonts that all text is set in, each a built-in resource that is loaded when first needed.
enum class FontRole : uint8_t {
    Text,      ///< "fonts/text"
    Fallback,  ///< "fonts/fallback": for the characters that the text font lacks.
    Icons,     ///< "fonts/icons"
    Count
};

/// Null when the resource is missing.
Font* FontFor(FontRole role);

/// Where a glyph lies in the glyph atlas.
struct AtlasGlyph {
    const DistanceTexture* texture = nullptr;  ///< Null for a blank.
    Rect bounds;                               ///< In ems, from the pen's place on the baseline.
    Rect uv;
};

/// Finds a glyph fine enough for text of `size` canvas units, drawing it into the atlas on first
/// use. The atlas holds distance fields, so one picture is sharp at any window size and scale.
const AtlasGlyph& FindGlyph(FontRole role, uint32_t index, float size);

}  // namespace engine
