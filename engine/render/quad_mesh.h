#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Flat quads in painting order, in the plane z = 0. It keeps its storage when cleared.
class QuadMesh {
public:
    void Clear();

    /// `look` gives the colour and the edge of all four corners. No texture is plain colour.
    void Add(const Texture* texture, const Rect& area, const Rect& uv, const FlatVertex& look = {});

    /// Leans the quad added last to the right, about the height `y`.
    void SlantLast(float y, float slope) {
        for (FlatVertex& corner : std::span(m_Vertices).last(4))
            corner.position.x += (corner.position.y - y) * slope;
    }

    /// Appends the part of `source` where dot(side, (x, y, 1)) is not negative.
    void AddClipped(const QuadMesh& source, Vec3 side);

    /// Drops the rest. `spare` lends its storage.
    void Clip(Vec3 side, QuadMesh& spare);

    std::span<const FlatVertex> Vertices() const { return m_Vertices; }

    /// Calls `visit(texture, vertices)` for each stretch of quads that share a texture.
    template <class Visit>
    void ForEachRun(Visit&& visit) const {
        std::span<const FlatVertex> rest = m_Vertices;
        for (const Run& run : m_Runs) {
            visit(run.texture, rest.first(run.vertexCount));
            rest = rest.subspan(run.vertexCount);
        }
    }

private:
    struct Run {
        const Texture* texture = nullptr;
        size_t vertexCount = 0;
    };

    void AddQuad(const Texture* texture, std::span<const FlatVertex, 4> corners);
    void AddClippedQuad(const Texture* texture, std::span<const FlatVertex, 4> corners, Vec3 side);

    std::vector<FlatVertex> m_Vertices;
    std::vector<Run> m_Runs;
};

}  // namespace engine
