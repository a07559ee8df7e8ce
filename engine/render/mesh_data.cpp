/*
 * Moves mesh data to and from bytes, and measures the boxes around it. Decode reads the arrays in
 * the order in which Encode writes them, and checks them before it returns the mesh.
 */
#include "engine/render/mesh_data.h"

#include <fmt/core.h>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{};
    // Each column is where one axis goes, and its absolute values add up to the furthest reach. A
    // cube of side 2 turned 45° about y reaches 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
    return {center - reach, center + reach};
}

MeshData MeshData::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    MeshData mesh;
    mesh.vertices = reader.ReadArray<MeshVertex>();
    mesh.indices = reader.ReadArray<uint32_t>();
    mesh.partStarts = reader.ReadArray<uint32_t>();
    for (const uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size())
            throw DataError(fmt::format("The mesh has no vertex {}.", index));
    }
    uint32_t previous = 0;
    for (const uint32_t start : mesh.partStarts) {
        // Equal starts pass, and make an empty part.
        if (start < previous || start > mesh.indices.size())
            throw DataError(fmt::format("No part of the mesh can begin at index {}.", start));
        previous = start;
    }
    return mesh;
}

Bytes MeshData::Encode() const {
    ByteWriter writer;
    writer.WriteArray(vertices);
    writer.WriteArray(indices);
    writer.WriteArray(partStarts);
    return std::move(writer.bytes);
}

Bounds MeshData::MeasureBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex keeps the origin out of the box.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace engine
