#pragma once

#include <array>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture within a texture.
class Sprite final : public Asset, public SpriteShape {
public:
    Sprite() = default;

    /// All of a texture, one unit to a pixel.
    explicit Sprite(std::shared_ptr<Texture> whole);

    /// Stored as the name of its texture, then its shape.
    void Decode(ByteReader& reader, ReadContext& links) override;

    /// The trimmed part at the coarsest level of its texture, with straight alpha.
    ImageData Pixels() const;

    std::shared_ptr<Texture> texture;
};

/// The quad that shows a sprite around `center`; `right` and `up` span its whole size.
std::array<FlatVertex, 4> SpriteQuad(const SpriteShape& shape, Vec3 center, Vec3 right, Vec3 up,
                                     Color color = kWhite);

}  // namespace engine
