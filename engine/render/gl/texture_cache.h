#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The device's copies of textures, made when a texture is first drawn. Copies of pictures that
/// have not been drawn for a while are let go once all copies of pictures pass a budget, and made
/// again if the picture shows again.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Frees the copies of textures that are gone, and of pictures that are neither drawn lately
    /// nor within the budget. `screenScale`, in pixels per canvas unit, chooses the level at which
    /// pictures are kept.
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
        size_t bytes = 0;     ///< Of a picture's copy.
        int64_t drawnIn = 0;  ///< The frame that last bound it.
    };

    void BindPicture(const Texture& texture);
    void BindDistances(const DistanceTexture& texture);
    Copy& CopyOf(const Texture& texture);
    void LetGoOfStalePictures();

    std::vector<Copy> m_Copies;
    std::vector<Copy*> m_Stale;  ///< Kept to spare a frame the allocation.
    float m_ScreenScale = 1;
    int64_t m_Frame = 0;
};

}  // namespace engine::gl
