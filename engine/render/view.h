#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Light as factors on a surface's colour.
struct Lighting {
    Vec3 toSun{0, 1, 0};
    Vec3 sun{};
    Vec3 ambient{1, 1, 1};

    Vec3 On(Vec3 normal) const {
        // A little less sky reaches the sides, which tells apart the faces that the sun misses.
        return ambient * (0.85f + 0.15f * normal.y) + sun * std::max(0.0f, glm::dot(normal, toSun));
    }
};

/// How the pass that is being drawn sees the world.
struct View {
    Vec2 size{};  ///< In pixels.
    Mat4 projection{1};
    Mat4 worldToClip{1};
    Vec3 position{};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Lighting lighting;

    /// Its dot product with a point (x, y, z, 1) is the share of fog there. Zero without fog.
    Vec4 fog{};
    /// The sky behind the world has the fog's colour, so that a fully fogged outline melts into it.
    bool fogIsSky = false;
    /// A screen shader reworks the finished picture, and may read its depth.
    bool reworked = false;

    /// The boxes of all that is Surface::Ground. Without any, decals are merely blended.
    std::span<const Bounds> grounds;

    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

    /// The direction in which the camera sees that point.
    Vec3 SightOf(Vec3 point) const {
        return projection[2][3] == 0 ? forward : Normalized(point - position);
    }

    /// False when the box is wholly out of sight.
    bool Sees(const Bounds& bounds, const Mat4& toWorld) const;
};

}  // namespace engine
