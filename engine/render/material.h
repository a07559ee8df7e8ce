#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class Surface {
    Solid,
    Ground,       ///< Solid, and shadows and decals fall on it.
    Decal,        ///< Translucent; lies on the ground and ends at its edge, as a skid mark does.
    Translucent,  ///< By the alpha of its colours and its texture.
    Additive,     ///< Brightens what lies behind.
};

/// How a surface looks: its colour times its texture times the colours of its vertices.
struct MaterialData {
    bool IsOpaque() const { return surface == Surface::Solid || surface == Surface::Ground; }

    Color color;
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1};  ///< A vertex reads the texture at uv × scale + offset.
    Vec2 textureOffset{};
    Surface surface = Surface::Solid;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;

    /// For a camera's screen material: GLSL ES 3.00 with a `main` that sets `vec4 result` from
    /// `vec2 uv`, `sampler2D picture`, `float DepthAt(vec2)` and uniforms of its own.
    std::string screenShader;

    /// The values of those uniforms, by name.
    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
};

/// A change shows on everything that shares the material; see MeshRenderer::OwnMaterial.
class Material final : public Asset, public MaterialData {
public:
    static void Describe(TypeBuilder<Material>& type);

    std::shared_ptr<Material> Copy() const;
};

}  // namespace engine
