/*
 * Holds a mesh's triangles with what is derived from them. Decode and the constructor both go
 * through Set, which measures the bounds and notes the part of each vertex; EdgesOf later uses
 * those notes to sort the edges by part.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <iterator>

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(Mesh, Asset);

void Mesh::Decode(ByteReader& reader, ReadContext&) {
    Set(MeshData::Decode(reader.Take(reader.Remaining())));
}

void Mesh::Set(MeshData data) {
    m_Data = std::move(data);
    m_Bounds = m_Data.MeasureBounds();
    m_PartOfVertex.assign(m_Data.vertices.size(), 0);
    // Starts at 1, as the assign above has put every vertex in part 0.
    for (size_t part = 1; part < PartCount(); ++part) {
        for (size_t i = PartStart(part); i < PartStart(part + 1); ++i)
            m_PartOfVertex[m_Data.indices[i]] = static_cast<uint8_t>(part);
    }
}

size_t Mesh::MemorySize() const {
    return sizeof *this + std::span(m_Data.vertices).size_bytes() +
           std::span(m_Data.indices).size_bytes();
}

size_t Mesh::PartStart(size_t part) const {
    if (part == 0) return 0;
    // With partStarts {6, 12} and 18 indices, parts 0 to 3 give 0, 6, 12 and 18.
    return part < PartCount() ? m_Data.partStarts[part - 1] : m_Data.indices.size();
}

std::span<const MeshEdge> Mesh::EdgesOf(size_t part) const {
    if (!m_Edges) {
        const std::vector<MeshEdge> all = FindEdges(m_Data, m_PartOfVertex);
        const auto partOf = [&](uint32_t side) {
            // An open side gets PartCount(), which matches no part in the loop below.
            return side == MeshEdge::kOpen ? PartCount() : m_PartOfVertex[m_Data.indices[side]];
        };
        PartEdges& found = m_Edges.emplace();
        for (size_t p = 0; p < PartCount(); ++p) {
            found.starts.push_back(found.edges.size());
            std::ranges::copy_if(all, std::back_inserter(found.edges), [&](const MeshEdge& edge) {
                return partOf(edge.side) == p || partOf(edge.otherSide) == p;
            });
        }
        // The closing entry lets the last part find its end at part + 1.
        found.starts.push_back(found.edges.size());
    }
    return std::span(m_Edges->edges)
        .subspan(m_Edges->starts[part], m_Edges->starts[part + 1] - m_Edges->starts[part]);
}

}  // namespace engine
