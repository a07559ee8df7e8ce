#include "engine/render/renderers/mesh_renderer.h"

#include "engine/base/describe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_TYPE(MeshRenderer, Renderer, mesh, materials);

Material& MeshRenderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    std::shared_ptr<Material>& first = materials.front();
    if (!first || first.get() != m_Own) {
        first = first ? first->Copy() : std::make_shared<Material>();
        m_Own = first.get();
    }
    return *first;
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) list.AddMesh(*mesh, materials, GetTransform().Matrix());
}

std::optional<Bounds> MeshRenderer::Ground() const {
    const auto isGround = [](const auto& m) { return m && m->surface == Surface::Ground; };
    if (!mesh || std::ranges::none_of(materials, isGround)) return {};
    return mesh->GetBounds().Transformed(GetTransform().Matrix());
}

}  // namespace engine
