#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame.h"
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
    /// pictures are kept, unless `frame` draws one smaller: then it is kept at a coarser level that
    /// still has a texel for each pixel, until it is drawn larger. The pictures that `frame` draws
    /// and that have no copy at their level are decoded side by side, on other threads. One that
    /// is damaged is told of once, when it is bound, and shows as clear from then on.
    void BeginFrame(float screenScale, const Frame& frame);

    void Bind(const Texture& texture);

    /// What a camera draws into to fill the texture.
    const Framebuffer& TargetOf(const Texture& texture);

private:
    struct Copy {
        Ref<const Texture> texture;
        unsigned name = 0;
        int version = -1;  ///< Which level of a picture, or how many writes of distances.
        int level = 0;     ///< Of a picture, that this frame draws it at.
        std::unique_ptr<Framebuffer> target;
        size_t bytes = 0;     ///< Of a picture's copy.
        int64_t drawnIn = 0;  ///< The frame that last bound it.
        /// Of the level that this frame uploads, decoded ahead and upside down.
        std::optional<DecodedPng> decoded;
        std::exception_ptr failure;  ///< Of decoding it.
        bool isDamaged = false;      ///< Its copy is clear.
    };

    /// A picture that this frame decodes ahead.
    struct Due {
        size_t copy = 0;  ///< In m_Copies.
        const TextureData* data = nullptr;
        int level = 0;
    };

    void BindPicture(const Texture& texture);
    void BindDistances(const DistanceTexture& texture);
    Copy& CopyOf(const Texture& texture);
    void LetGoOfStalePictures();
    void ChooseLevels(const Frame& frame);
    void DecodeNewPictures(std::span<const FrameBatch> batches);

    std::vector<Copy> m_Copies;
    // Kept to spare a frame the allocations.
    std::vector<Copy*> m_Stale;
    std::vector<Due> m_Due;
    std::vector<float> m_Scales;  ///< The most that this frame draws each copy at.
    float m_ScreenScale = 1;
    int64_t m_Frame = 0;
};

}  // namespace engine::gl
