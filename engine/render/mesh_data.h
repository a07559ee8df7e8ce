#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};         ///< Of unit length. Zero marks a vertex that glows, unlit.
    Vec2 uv{};                    ///< (0, 0) is the bottom left corner of the texture.
    uint32_t color = 0xffffffff;  ///< Color::Packed. Multiplies the material's colour.
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    /// The box around this one once it is moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Triangles in memory. A triangle a, b, c shows the side to which cross(b - a, c - a) points: the
/// side from which it runs clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Where in `indices` the second and later parts begin. A renderer draws each part with a
    /// material of its own, so parts share no vertices. Most meshes are one part.
    std::vector<uint32_t> partStarts;

    /// Throws DataError for data that is cut short or points outside the mesh.
    static MeshData Decode(ByteView bytes);
    Bytes Encode() const;

    /// The smallest box around the vertices.
    Bounds MeasureBounds() const;
};

}  // namespace engine
