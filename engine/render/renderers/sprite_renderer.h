#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, centred on its node in the node's XY plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Draw(DrawList& list) override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    float unitSize = 0.01f;  ///< Of one of the sprite's canvas units, in the world.
    bool additive = false;
    bool decal = false;  ///< See Surface::Decal.
};

}  // namespace engine
