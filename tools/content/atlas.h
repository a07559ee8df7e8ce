#pragma once

#include <string>
#include <vector>

#include "engine/render/image_data.h"
#include "engine/render/texture_data.h"

namespace content {

/// Pictures come at this size, which divides evenly into each size that an atlas is stored at.
inline constexpr int kSourcePixelsPerUnit = 3;

struct AtlasPicture {
    std::string name;
    engine::ImageData image;  ///< Straight alpha; kSourcePixelsPerUnit × `density` pixels per unit.
    engine::Vec4 border{};    ///< Left, bottom, right and top in units, if the picture is sliced.
    float density = 1;        ///< Below 1 for large, soft pictures, to save memory.
};

struct Atlas {
    engine::TextureData texture;
    std::vector<engine::SpriteShape> sprites;  ///< In the order of the pictures.
};

/// Trims and packs pictures into one texture, stored for screens 1080, 720 and 540 pixels wide.
/// Throws std::runtime_error when they are too many for one texture.
Atlas PackAtlas(const std::vector<AtlasPicture>& pictures);

/// A texture of one picture that tiles a surface.
engine::TextureData MakeRepeatingTexture(engine::ImageData image);

}  // namespace content
