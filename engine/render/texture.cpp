/*
 * Fills textures from pixels, from stored data or glyph by glyph. Pictures keep compressed levels,
 * whereas a DistanceTexture keeps raw texels, bottom row first, along with a list of the rows that
 * each Write touched.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(Texture, Asset);

Texture::Texture(ImageData image) : m_Size(image.width, image.height) {
    image.Premultiply();
    m_Data.levels.push_back({image.width, image.height, 1, image.ToPng()});
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->m_Kind = Kind::Target;
    texture->m_Size = {width, height};
    return texture;
}

void Texture::Decode(ByteReader& reader, ReadContext&) {
    m_Data = TextureData::Decode(reader.Take(reader.Remaining()));
    // Taken before levels are dropped, so Size stays that of the sharpest stored level.
    m_Size = {m_Data.levels[0].width, m_Data.levels[0].height};
    auto& levels = m_Data.levels;
    // With scales 4, 2, 1 and a sharpestScale of 2, LevelFor gives 1 and only the first level
    // goes. The infinite default keeps them all.
    levels.erase(levels.begin(), levels.begin() + m_Data.LevelFor(sharpestScale));
}

size_t Texture::MemorySize() const { return sizeof(Pixel) * m_Size.x * m_Size.y; }

DistanceTexture::DistanceTexture(int width, int height)
    : m_Texels(static_cast<size_t>(width) * height) {
    m_Kind = Kind::Distance;
    m_Size = {width, height};
}

void DistanceTexture::Write(PixelRect area, ByteView texels) {
    // Checked before anything is copied, so a refused write leaves the texels and the list of
    // writes as they were.
    if (area.x < 0 || area.y < 0 || area.x + area.width > m_Size.x ||
        area.y + area.height > m_Size.y || std::ssize(texels) < area.width * area.height) {
        throw std::out_of_range(fmt::format("{} by {} texels do not fit at ({}, {}).", area.width,
                                            area.height, area.x, area.y));
    }
    for (int row = 0; row < area.height; ++row) {
        // Flips the rows: at height 1024, row 0 of an area at y 0 lands in row 1023.
        std::copy_n(texels.begin() + row * area.width, area.width,
                    m_Texels.begin() + (m_Size.y - 1 - area.y - row) * m_Size.x + area.x);
    }
    m_Writes.push_back({m_Size.y - area.y - area.height, area.height});
}

}  // namespace engine
