/*
 * Submits a mesh with its materials, choosing among up to three levels of detail by how large the
 * mesh appears in the view being drawn. It also reports the mesh's box as ground when a material
 * says so.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/base/describe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_TYPE(MeshRenderer, Renderer, mesh, materials, lowDetail, lowDetailBelow, leastDetail,
            leastDetailBelow);

Material& MeshRenderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    std::shared_ptr<Material>& first = materials.front();
    // The remembered address tells whether the first material is still this renderer's copy. If
    // another was assigned since, that one is copied in turn, so its other holders don't see the
    // changes.
    if (!first || first.get() != m_Own) {
        first = first ? first->Copy() : std::make_shared<Material>();
        m_Own = first.get();
    }
    return *first;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    const Mat4 toWorld = GetTransform().Matrix();
    list.AddMesh(MeshToDraw(list.view, toWorld), materials, toWorld);
}

// Needs a mesh, which Draw has checked.
const Mesh& MeshRenderer::MeshToDraw(const View& view, const Mat4& toWorld) const {
    if (!lowDetail && !leastDetail) return *mesh;
    const float depth = (view.worldToClip * toWorld * Vec4(mesh->GetBounds().Center(), 1)).w;
    // The middle is level with the camera or behind it, where the division below would give no
    // useful size.
    if (depth <= 0) return *mesh;
    // The longest axis counts, so a stretched mesh keeps its detail.
    const float unit = std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])),
                                 glm::length(Vec3(toWorld[2]))});
    // Clip space is 2 high, hence the half: 2 * 1.5 * 1000 / 2 / 10 gives 150 pixels.
    const float pixelsPerUnit = unit * view.projection[1][1] * view.size.y / 2 / depth;
    // Tested first, since a size below this limit may be below the other too.
    if (leastDetail && pixelsPerUnit < leastDetailBelow) return *leastDetail;
    return lowDetail && pixelsPerUnit < lowDetailBelow ? *lowDetail : *mesh;
}

std::optional<Bounds> MeshRenderer::Ground() const {
    const auto isGround = [](const auto& m) { return m && m->surface == Surface::Ground; };
    // One ground material is enough to make the whole box ground.
    if (!mesh || std::ranges::none_of(materials, isGround)) return {};
    return mesh->GetBounds().Transformed(GetTransform().Matrix());
}

}  // namespace engine
