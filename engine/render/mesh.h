#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Triangles to draw or to collide with. Stored as MeshData.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { Set(std::move(data)); }

    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override;

    const MeshData& Data() const { return m_Data; }
    const Bounds& GetBounds() const { return m_Bounds; }

    size_t PartCount() const { return m_Data.partStarts.size() + 1; }

    /// Where in the indices a part begins; for PartCount, where the last ends.
    size_t PartStart(size_t part) const;
    size_t PartOfVertex(size_t vertex) const { return m_PartOfVertex[vertex]; }

    /// The edges that may take the part's colours: those of its triangles. An edge between two
    /// parts is in both. Found when first asked for, which must not be on two threads at once.
    std::span<const MeshEdge> EdgesOf(size_t part) const;

private:
    struct PartEdges {
        std::vector<MeshEdge> edges;
        std::vector<size_t> starts;  ///< Of each part's edges, and then the end.
    };

    void Set(MeshData data);

    MeshData m_Data;
    Bounds m_Bounds;
    std::vector<uint8_t> m_PartOfVertex;
    mutable std::optional<PartEdges> m_Edges;
};

}  // namespace engine
