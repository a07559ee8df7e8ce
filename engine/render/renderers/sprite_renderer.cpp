/*
 * Draws one sprite as a quad around the origin, placed by its node's matrix; without a sprite it
 * draws nothing.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/base/describe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_TYPE(SpriteRenderer, Renderer, sprite, color, unitSize, additive, decal);

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // At 0.01, 200 canvas units become 2 before the node's scale.
    const Vec2 size = sprite->size * unitSize;
    list.AddWorldQuads({sprite->texture.get(), color, additive, decal},
                       SpriteQuad(*sprite, {}, kRight * size.x, kUp * size.y),
                       GetTransform().Matrix());
}

}  // namespace engine
