#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Enlarging a level by this much does not show.
constexpr float kTolerableZoom = 1.05f;

int LevelFor(const TextureData& data, float screenScale) {
    int level = static_cast<int>(data.levels.size()) - 1;
    while (level > 0 && data.levels[level].scale * kTolerableZoom < screenScale) --level;
    return level;
}

GLuint UploadPicture(const TextureData& data, int level) {
    ImageData image = ImageData::FromPng(data.levels[level].png);
    image.FlipRows();
    const GLuint name = data.repeats ? NewTexture(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT)
                                     : NewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    if (data.repeats) glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

GLuint UploadDistances(const DistanceTexture& texture) {
    const GLuint name = NewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Size().x, texture.Size().y, 0, GL_RED,
                 GL_UNSIGNED_BYTE, texture.RowsFromBottom().data());
    return name;
}

}  // namespace

TextureCache::~TextureCache() {
    for (const Copy& copy : m_Copies) glDeleteTextures(1, &copy.name);
}

void TextureCache::BeginFrame(float screenScale) {
    m_ScreenScale = screenScale;
    std::erase_if(m_Copies, [](const Copy& copy) {
        if (!copy.texture) glDeleteTextures(1, &copy.name);
        return !copy.texture;
    });
}

void TextureCache::Bind(const Texture& texture) {
    if (texture.GetKind() == Texture::Kind::Target)
        return glBindTexture(GL_TEXTURE_2D, TargetOf(texture).color);

    const auto* distances = texture.GetKind() == Texture::Kind::Distance
                                ? static_cast<const DistanceTexture*>(&texture)
                                : nullptr;
    const int version = distances ? distances->Revision() : LevelFor(texture.Data(), m_ScreenScale);
    Copy& copy = CopyOf(texture);
    if (copy.version != version) {
        glDeleteTextures(1, &copy.name);
        copy.name =
            distances ? UploadDistances(*distances) : UploadPicture(texture.Data(), version);
        copy.version = version;
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
}

const Framebuffer& TextureCache::TargetOf(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.target) copy.target = std::make_unique<Framebuffer>(texture.Size(), 1);
    return *copy.target;
}

TextureCache::Copy& TextureCache::CopyOf(const Texture& texture) {
    for (Copy& copy : m_Copies) {
        if (copy.texture.Get() == &texture) return copy;
    }
    return m_Copies.emplace_back(Copy{&texture});
}

}  // namespace engine::gl
