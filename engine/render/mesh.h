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

    /// Found when it is first drawn.
    std::span<const MeshEdge> Edges() const;

private:
    void Set(MeshData data);

    MeshData m_Data;
    Bounds m_Bounds;
    std::vector<uint8_t> m_PartOfVertex;
    mutable std::optional<std::vector<MeshEdge>> m_Edges;
};

}  // namespace engine
