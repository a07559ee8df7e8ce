/*
 * Describes materials and their surfaces to the engine, and copies them.
 */
#include "engine/render/material.h"

#include "engine/base/describe.h"

namespace engine {

ENGINE_ENUM(Surface, Solid, Ground, Decal, Translucent, Additive);
ENGINE_TYPE(Material, Asset, color, texture, textureScale, textureOffset, surface, lit, fogged,
            twoSided, screenShader);

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    // Assigns all the MaterialData fields at once; the copy shares the texture.
    static_cast<MaterialData&>(*copy) = *this;
    copy->name = name;
    return copy;
}

}  // namespace engine
