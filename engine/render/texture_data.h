#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "engine/render/image_data.h"

namespace engine {

/// A part of a texture that is cheap to draw: all of one colour, or at least all opaque.
struct TexturePatch {
    Rect uv;
    Pixel color;           ///< Premultiplied.
    uint32_t uniform = 0;  ///< 1 when `color` stands for every pixel.
};

/// A texture as it is stored.
struct TextureData {
    /// The whole picture at one sharpness.
    struct Level {
        int width = 0;
        int height = 0;
        float scale = 1;  ///< The screen pixels per canvas unit that it is made for.
        Png png;          ///< Premultiplied. One from a bundle stays in its file.
    };

    std::vector<Level> levels;  ///< At least one; the sharpest first.
    std::vector<TexturePatch> patches;
    bool repeats = false;  ///< Tiles a surface in the world, so it wraps and has mipmaps.

    /// The coarsest level that is sharp enough for `screenScale` screen pixels per canvas unit, or
    /// else the sharpest.
    int LevelFor(float screenScale) const;

    /// Throws DataError.
    static TextureData Decode(ByteView bytes);
    Bytes Encode() const;
};

/// Where a picture lies in its texture, and how large it is on a canvas.
struct SpriteShape {
    Vec2 size{};              ///< In canvas units.
    Rect trimmed;             ///< The part that is not clear, in units from the bottom left corner.
    Rect uv{{0, 0}, {1, 1}};  ///< Of the trimmed part.
    Vec4 border{};  ///< Left, bottom, right and top of a sliced picture, which is never trimmed.
};

}  // namespace engine
