#pragma once

// Anti-aliasing that a software rasteriser can afford: along each visible edge of a mesh, a strip
// one pixel wide carries the face's colour outward and fades away.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/mesh_data.h"
#include "engine/render/view.h"

namespace engine {

/// An edge that may show. A side of a triangle is named by the place in the mesh's indices where
/// it begins.
struct MeshEdge {
    static constexpr uint32_t kOpen = ~0u;

    uint32_t side = 0;           ///< Of the smaller triangle.
    uint32_t otherSide = kOpen;  ///< Of the triangle across the edge.
    bool sharp = true;  ///< The two differ in colour or light; else only its outline shows.
};

/// `partOfVertex` tells the parts of the mesh apart.
std::vector<MeshEdge> FindEdges(const MeshData& mesh, std::span<const uint8_t> partOfVertex);

/// Negative when the projected triangle shows its front.
inline float Winding(const Vec4& a, const Vec4& b, const Vec4& c) {
    return glm::dot(Vec3(a.x, a.y, a.w), glm::cross(Vec3(b.x, b.y, b.w), Vec3(c.x, c.y, c.w)));
}

/// A bit for each side of the view that the projected point lies beyond, and `margin` further, in
/// the units of clip space: 2 / size is a pixel.
inline uint8_t SidesBeyond(const Vec4& clip, Vec2 margin = {}) {
    uint8_t sides = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = clip.w * (1 + margin[axis]);
        sides |= (clip[axis] > reach) << (2 * axis) | (clip[axis] < -reach) << (2 * axis + 1);
    }
    return sides;
}

/// True when the corners all lie beyond one side of the view, where the rasteriser would only clip
/// them away.
inline bool LiesBesideTheView(std::initializer_list<Vec4> corners) {
    uint8_t common = 0xf;
    for (const Vec4& corner : corners) common &= SidesBeyond(corner);
    return common != 0;
}

/// The corners of a triangle, beginning with the two at the ends of `side`.
inline std::array<uint32_t, 3> CornersFrom(std::span<const uint32_t> indices, uint32_t side) {
    const uint32_t first = side - side % 3;
    return {indices[side], indices[first + (side + 1) % 3], indices[first + (side + 2) % 3]};
}

/// The strip beside the first two corners of `face`, as a quad; none where it would not show. It
/// lies on the visible neighbour, given by its third corner, or at an outline goes on in the plane
/// of the face.
std::optional<std::array<FrameVertex, 4>> EdgeStrip(const View& view,
                                                    std::array<const FrameVertex*, 3> face,
                                                    const Vec4* neighbourCorner);

}  // namespace engine
