#pragma once

#include <span>
#include <vector>

#include "tools/content/models/solid.h"

namespace content {

/// One closed outline of a skinned solid, and the colour of the band that leads up to it.
struct Ring {
    std::vector<engine::Vec3> points;
    Coat coat;
};

/// Joins rings of equally many points and closes both ends, unless they meet. The rings may run
/// either way round.
Solid Skin(std::span<const Ring> rings);

/// Moves every edge of a flat outline inwards.
std::vector<engine::Vec3> Inset(std::span<const engine::Vec3> outline, float distance);

/// A level rectangle with cut corners.
std::vector<engine::Vec3> ChamferedRectangle(engine::Vec3 center, engine::Vec2 size, float chamfer);

/// Centred on the origin. `taper` scales the top's width and length.
Solid MakeBox(engine::Vec3 size, float bevel, engine::Vec2 taper, Coat coat);

/// An outline in X and Y, which may be concave, made `depth` thick along Z.
Solid MakeExtrusion(std::span<const engine::Vec2> outline, float depth, float bevel, Coat coat);

struct LathePoint {
    float radius = 0;
    float z = 0;
    Coat coat;  ///< Of the band that ends here.
};

/// The profile without the corners that bend it by less than `tolerance` of its largest radius, and
/// with the same colours: a corner where the colour changes stays, and so do both ends.
std::vector<LathePoint> Straightened(std::span<const LathePoint> profile, float tolerance);

/// A profile turned round Z.
Solid MakeLathe(std::span<const LathePoint> profile, int sides, float bevel = 0);

/// A cross-section of a loft, symmetric in X.
struct Station {
    float z = 0;
    float bottom = 0;
    float top = 0;
    float width = 0;
};

/// A hull with rounded shoulders through stations along Z. `taper` scales the top's width.
Solid MakeLoft(std::span<const Station> stations, float bevel, float taper, Coat coat);

/// A pipe through the points of a path.
Solid MakeTube(std::span<const engine::Vec3> path, float radius, int sides, Coat coat);

}  // namespace content
