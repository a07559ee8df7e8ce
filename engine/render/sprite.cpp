/*
 * Reads a sprite from its stored form, copies its pixels out of its texture and builds the four
 * corners that draw it. Decode refuses a uv rectangle that leaves 0 to 1 or is reversed; a sprite
 * made in code skips that test, so Pixels clamps for itself. SpriteQuad works from the shape alone
 * and never touches the texture.
 */
#include "engine/render/sprite.h"

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(Sprite, Asset);

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    // Reads the member, because `whole` has been moved from by now.
    size = trimmed.max = Vec2(texture->Size());
}

void Sprite::Decode(ByteReader& reader, ReadContext& links) {
    ReadValue(texture, reader.ReadString(), links);
    static_cast<SpriteShape&>(*this) = reader.Read<SpriteShape>();
    const auto within = [](float at) { return at >= 0 && at <= 1; };  // False for NaN.
    for (const Vec2 corner : {uv.min, uv.max})
        if (!within(corner.x) || !within(corner.y))
            throw DataError("The sprite lies outside its texture.");
    if (uv.min.x > uv.max.x || uv.min.y > uv.max.y)
        throw DataError("The sprite's corners are the wrong way round.");
}

ImageData Sprite::Pixels() const {
    const std::vector<TextureData::Level>& levels = texture->Data().levels;
    if (levels.empty()) throw DataError("The sprite's texture has no picture.");
    const ImageData whole = ImageData::FromPng(levels.back().png);
    // A sprite made in code may reach beyond its texture: only what lies within it is read.
    const Vec2 texels(whole.width, whole.height);
    const auto clamped = [&](Vec2 uvCorner) {
        return glm::ivec2(glm::clamp(uvCorner * texels, Vec2(0), texels));
    };
    // Image rows run downwards while v runs upwards, so the top row comes from uv.max.y: in 100
    // rows, v from 0.5 to 0.75 gives rows 25 up to 50.
    const glm::ivec2 corner = clamped({uv.min.x, 1 - uv.max.y});
    const glm::ivec2 extent = glm::max(clamped({uv.max.x, 1 - uv.min.y}) - corner, 0);
    ImageData part(extent.x, extent.y);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Vec4 color = ToVector(whole.At(corner.x + x, corner.y + y));
            // Undoes the multiplication by alpha: 64 at alpha 128 becomes 127.5. Clear pixels are
            // passed over, as they would divide by zero.
            if (color.a > 0) part.At(x, y) = ToPixel(Vec4(Vec3(color) * 255.0f / color.a, color.a));
        }
    }
    return part;
}

std::array<FlatVertex, 4> SpriteQuad(const SpriteShape& shape, Vec3 center, Vec3 right, Vec3 up,
                                     Color color) {
    // Measured from the centre: 20 to 60 of a size of 100 becomes -0.3 to 0.1.
    const Vec2 min = shape.trimmed.min / shape.size - 0.5f;
    const Vec2 max = shape.trimmed.max / shape.size - 0.5f;
    const Rect& uv = shape.uv;
    const uint32_t packed = color.Packed();
    return {{{center + right * min.x + up * min.y, uv.min, packed},
             {center + right * min.x + up * max.y, {uv.min.x, uv.max.y}, packed},
             {center + right * max.x + up * max.y, uv.max, packed},
             {center + right * max.x + up * min.y, {uv.max.x, uv.min.y}, packed}}};
}

}  // namespace engine
