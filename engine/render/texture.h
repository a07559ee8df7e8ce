#pragma once

#include <limits>
#include <span>

#include "engine/assets/asset.h"
#include "engine/base/statics.h"
#include "engine/render/texture_data.h"

namespace engine {

/// A picture to draw with. It stays compressed until a graphics device first needs it.
class Texture : public Asset {
public:
    enum class Kind {
        Picture,
        Distance,  ///< See DistanceTexture.
        Target,    ///< Holds what a camera drew.
    };

    /// Levels of stored pictures that are sharper than this many screen pixels per canvas unit
    /// need are let go as they load. The host sets it from the largest screen its display can show.
    static inline float& sharpestScale =
        EngineStatic<float>(std::numeric_limits<float>::infinity());

    Texture() = default;

    /// From pixels with straight alpha.
    explicit Texture(ImageData image);

    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    void Decode(ByteReader& reader, ReadContext& links) override;

    /// At its sharpest level, once it is on the device.
    size_t MemorySize() const override;

    Kind GetKind() const { return m_Kind; }
    glm::ivec2 Size() const { return m_Size; }

    /// Empty but for a picture.
    const TextureData& Data() const { return m_Data; }
    std::span<const TexturePatch> Patches() const { return m_Data.patches; }

protected:
    Kind m_Kind = Kind::Picture;
    glm::ivec2 m_Size{};

private:
    TextureData m_Data;
};

/// Shapes as one byte of distance for each texel, which draw sharp at any size: see FlatVertex.
class DistanceTexture final : public Texture {
public:
    /// Counted from the bottom.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    DistanceTexture(int width, int height);

    /// `texels` are the rows of `area`, from the top down.
    void Write(PixelRect area, ByteView texels);

    ByteView RowsFromBottom() const { return m_Texels; }

    /// What each Write changed, oldest first.
    std::span<const Rows> Writes() const { return m_Writes; }

    size_t MemorySize() const override { return m_Texels.size(); }

private:
    Bytes m_Texels;
    std::vector<Rows> m_Writes;
};

}  // namespace engine
