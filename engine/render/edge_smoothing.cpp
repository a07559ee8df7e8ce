#include "engine/render/edge_smoothing.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kWeldsPerUnit = 4096;
constexpr float kFlatCosine = 0.9995f;
/// A shorter edge shows a step or two of jaggies at most, and small distant models have many.
constexpr float kMinPixels = 4;

/// How far a strip stays clear of the plane it lies in, and the most it may slope, in pixels.
constexpr float kClearance = 0.15f;
constexpr float kMaxSlope = 4;

/// Where an edge reaches behind the camera, its strip begins at this share of its far end's depth.
constexpr float kNearestShare = 1.0f / 32;

Vec3 Flat(const Vec4& clip) { return {clip.x, clip.y, clip.w}; }

/// The triangle's normal, as long as twice its area.
Vec3 AreaVector(const MeshData& mesh, const std::array<uint32_t, 3>& corners) {
    const Vec3 a = mesh.vertices[corners[0]].position;
    return glm::cross(mesh.vertices[corners[1]].position - a,
                      mesh.vertices[corners[2]].position - a);
}

}  // namespace

std::vector<MeshEdge> FindEdges(const MeshData& mesh, std::span<const uint8_t> partOfVertex) {
    using Point = std::array<float, 3>;
    struct Side {
        std::pair<Point, Point> ends;
        uint32_t index;

        auto operator<=>(const Side&) const = default;
    };
    const auto weld = [&](uint32_t vertex) {
        const Vec3 p = glm::round(mesh.vertices[vertex].position * kWeldsPerUnit);
        return Point{p.x, p.y, p.z};
    };
    std::vector<Side> sides;
    for (uint32_t side = 0; side < mesh.indices.size() / 3 * 3; ++side) {
        const auto corners = CornersFrom(mesh.indices, side);
        sides.push_back({std::minmax({weld(corners[0]), weld(corners[1])}), side});
    }
    std::sort(sides.begin(), sides.end());

    std::vector<MeshEdge> edges;
    for (size_t i = 0; i < sides.size(); ++i) {
        const auto mine = CornersFrom(mesh.indices, sides[i].index);
        if (i + 1 == sides.size() || sides[i + 1].ends != sides[i].ends) {
            edges.push_back({sides[i].index});
            continue;
        }
        const auto theirs = CornersFrom(mesh.indices, sides[++i].index);
        const MeshVertex& a = mesh.vertices[mine[0]];
        const MeshVertex& b = mesh.vertices[theirs[weld(theirs[0]) == weld(mine[0]) ? 0 : 1]];
        const bool sharp = a.color != b.color || glm::distance(a.normal, b.normal) > 0.05f ||
                           partOfVertex[mine[0]] != partOfVertex[theirs[0]];
        const Vec3 myArea = AreaVector(mesh, mine), theirArea = AreaVector(mesh, theirs);
        const float mySize = glm::length(myArea), theirSize = glm::length(theirArea);
        if (!sharp && glm::dot(myArea, theirArea) >= kFlatCosine * mySize * theirSize) continue;
        MeshEdge& edge = edges.emplace_back(MeshEdge{sides[i - 1].index, sides[i].index, sharp});
        if (theirSize < mySize) std::swap(edge.side, edge.otherSide);
    }
    return edges;
}

std::optional<std::array<FrameVertex, 4>> EdgeStrip(const View& view,
                                                    std::array<const FrameVertex*, 3> face,
                                                    const Vec4* neighbourCorner) {
    // All of this is homogeneous, and so holds for faces that reach behind the camera.
    const bool inOrder = face[0]->clip.w <= face[1]->clip.w;
    const FrameVertex& near = *face[inOrder ? 0 : 1];
    const FrameVertex& far = *face[inOrder ? 1 : 0];
    if (!(far.clip.w > 0)) return {};
    const Vec3 line = glm::cross(Flat(near.clip), Flat(far.clip));
    const Vec2 pixel = 2.0f / view.size;
    const Vec2 across = Vec2(line.x / pixel.y, line.y / pixel.x);
    const float length = glm::length(across);
    if (!(length > kMinPixels * std::abs(near.clip.w) * far.clip.w)) return {};
    const float outward = glm::dot(line, Flat(face[2]->clip)) > 0 ? -1.0f : 1.0f;
    const Vec2 step = across * (outward / length) * pixel;

    // The change of depth over that step, in the plane through the edge and a third corner.
    const Vec4& third = neighbourCorner ? *neighbourCorner : face[2]->clip;
    const Vec3 plane = near.clip.z * glm::cross(Flat(far.clip), Flat(third)) +
                       far.clip.z * glm::cross(Flat(third), Flat(near.clip)) + third.z * line;
    const float winding = glm::dot(line, Flat(third));
    if (winding == 0) return {};
    const float rise = glm::dot(Vec2(plane), step) / winding;

    // Behind a coplanar surface, so that two that abut do not each spill over the other.
    const float clearance = neighbourCorner ? -kClearance : kClearance;
    const auto edgeAndRim = [&](float t) {
        std::pair ends(Mix(near, far, t), FrameVertex{});
        auto& [edge, rim] = ends;
        const Mat4& p = view.projection;
        const float w = edge.clip.w;
        const float pixelDepth = (p[2][2] - p[2][3] * edge.clip.z / w) * pixel.y / p[1][1];
        edge.clip.z += clearance * pixelDepth * w;
        const float limit = kMaxSlope * std::abs(pixelDepth);
        edge.extra.y = 1;
        rim = {edge.clip + Vec4(step, std::clamp(rise, -limit, limit), 0) * w,
               edge.uv,
               edge.color,
               {edge.extra.x, 0}};
        return ends;
    };

    // The fade is even on the screen whatever the depth (see Paint::fadesAcross), so one quad
    // serves the whole edge.
    const float span = far.clip.w - near.clip.w;
    const float nearest = std::max(near.clip.w, far.clip.w * kNearestShare);
    const auto from = edgeAndRim(nearest == near.clip.w ? 0 : (nearest - near.clip.w) / span);
    const auto to = edgeAndRim(1);
    if (LiesBesideTheView({from.first.clip, from.second.clip, to.first.clip, to.second.clip}))
        return {};
    return std::array{from.first, from.second, to.second, to.first};
}

}  // namespace engine
