#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

struct View;

/// Shows a mesh. Meshes share draw calls whenever their materials have the same texture and
/// surface.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The first material, replaced on first use by a copy that only this renderer has.
    Material& OwnMaterial();

    void Draw(DrawList& list) override;
    std::optional<Bounds> Ground() const override;

    std::shared_ptr<Mesh> mesh;

    /// Drawn instead of `mesh` wherever one unit of the mesh spans fewer than `lowDetailBelow`
    /// pixels on the screen, measured at the middle of the mesh. It has the same parts.
    std::shared_ptr<Mesh> lowDetail;
    float lowDetailBelow = 0;

    /// Drawn instead of either below `leastDetailBelow` pixels a unit, where it is seen smaller
    /// still. It has the same parts.
    std::shared_ptr<Mesh> leastDetail;
    float leastDetailBelow = 0;

    /// One for each part of the mesh; the last serves the parts left over. Without any, the mesh
    /// shows its own colours, lit.
    std::vector<std::shared_ptr<Material>> materials;

private:
    const Mesh& MeshToDraw(const View& view, const Mat4& toWorld) const;

    Ref<Material> m_Own;
};

}  // namespace engine
