#include "engine/render/mesh.h"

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
    return part < PartCount() ? m_Data.partStarts[part - 1] : m_Data.indices.size();
}

std::span<const MeshEdge> Mesh::Edges() const {
    if (!m_Edges) m_Edges = FindEdges(m_Data, m_PartOfVertex);
    return *m_Edges;
}

}  // namespace engine
