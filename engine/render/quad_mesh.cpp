/*
 * Collects textured quads as one list of vertices, split into runs by texture, and cuts them along
 * a line. Clipping visits the runs of a source in order and adds what remains through AddQuad, so
 * painting order lasts.
 */
#include "engine/render/quad_mesh.h"

#include <array>

namespace engine {

void QuadMesh::Clear() {
    m_Vertices.clear();
    m_Runs.clear();
}

void QuadMesh::Add(const Texture* texture, const Rect& area, const Rect& uv,
                   const FlatVertex& look) {
    const auto corner = [&](bool right, bool top) {
        FlatVertex vertex = look;
        vertex.position = {right ? area.max.x : area.min.x, top ? area.max.y : area.min.y, 0};
        vertex.uv = {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y};
        return vertex;
    };
    AddQuad(texture, std::array{corner(false, false), corner(false, true), corner(true, true),
                                corner(true, false)});
}

void QuadMesh::AddClipped(const QuadMesh& source, Vec3 side) {
    source.ForEachRun([&](const Texture* texture, std::span<const FlatVertex> vertices) {
        for (size_t i = 0; i < vertices.size(); i += 4)
            AddClippedQuad(texture, vertices.subspan(i).first<4>(), side);
    });
}

// `spare` must be another mesh, since it is cleared before this one is read.
void QuadMesh::Clip(Vec3 side, QuadMesh& spare) {
    spare.Clear();
    spare.AddClipped(*this, side);
    *this = spare;
}

void QuadMesh::AddQuad(const Texture* texture, std::span<const FlatVertex, 4> corners) {
    // Only the last run can grow: a texture that returns after another starts a new run, which
    // keeps the painting order.
    if (m_Runs.empty() || m_Runs.back().texture != texture) m_Runs.push_back({texture});
    m_Runs.back().vertexCount += corners.size();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
}

void QuadMesh::AddClippedQuad(const Texture* texture, std::span<const FlatVertex, 4> corners,
                              Vec3 side) {
    std::array<float, 4> inside;
    // Positive inside, zero on the line and negative outside.
    for (size_t i = 0; i < 4; ++i) inside[i] = glm::dot(side, Vec3(Vec2(corners[i].position), 1));
    if (std::ranges::min(inside) >= 0) return AddQuad(texture, corners);

    // A corner outside gives way to the cuts through its edges, so that what remains of an upright
    // quad keeps the order of its corners.
    std::array<FlatVertex, 8> kept;
    size_t count = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (inside[i] >= 0) {
            kept[count++] = corners[i];
            continue;
        }
        // The previous corner comes first, so the cuts follow the order around the quad.
        for (const size_t neighbour : {(i + 3) % 4, (i + 1) % 4}) {
            // A neighbour on the line is kept itself and needs no cut.
            if (inside[neighbour] <= 0) continue;
            // With -1 here and 3 at the neighbour, t is -1 / -4 = 0.25, a quarter of the way
            // there.
            const float t = inside[i] / (inside[i] - inside[neighbour]);
            FlatVertex& cut = kept[count++] = corners[i];
            cut.position = Lerp(cut.position, corners[neighbour].position, t);
            cut.uv = Lerp(cut.uv, corners[neighbour].uv, t);
        }
    }
    // Fans out from the first corner, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4
    // 4, where the repeated corner leaves one triangle empty. Fewer than three give nothing.
    for (size_t i = 1; i + 1 < count; i += 2)
        AddQuad(texture,
                std::array{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]});
}

}  // namespace engine
