#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The device's copies of textures, made when a texture is first drawn.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Frees the copies of textures that are gone. `screenScale`, in pixels per canvas unit,
    /// chooses the level at which pictures are kept.
    void BeginFrame(float screenScale);

    void Bind(const Texture& texture);

    /// What a camera draws into to fill the texture.
    const Framebuffer& TargetOf(const Texture& texture);

private:
    struct Copy {
        Ref<const Texture> texture;
        unsigned name = 0;
        int version = -1;  ///< Which level of a picture, or how many writes of distances.
        std::unique_ptr<Framebuffer> target;
    };

    void BindPicture(const Texture& texture);
    void BindDistances(const DistanceTexture& texture);
    Copy& CopyOf(const Texture& texture);

    std::vector<Copy> m_Copies;
    float m_ScreenScale = 1;
};

}  // namespace engine::gl
