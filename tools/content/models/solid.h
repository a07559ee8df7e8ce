#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/mesh_data.h"

namespace content {

/// How a face is coloured.
struct Coat {
    engine::Color color;
    bool glows = false;  ///< Shines by itself, as a lamp does, whatever the light.

    bool operator==(const Coat&) const = default;
};

/// A flat, convex polygon whose corners run clockwise when seen from outside.
struct Face {
    std::vector<engine::Vec3> corners;
    engine::Vec3 normal{};  ///< For lighting; the two halves of a warped quad share one.
    Coat coat;
};

/// A closed surface.
using Solid = std::vector<Face>;

/// Solids that may overlap each other.
using Shape = std::vector<Solid>;

struct Extent {
    engine::Vec3 min{1e9f};
    engine::Vec3 max{-1e9f};

    void Add(engine::Vec3 point);
    engine::Vec3 Size() const { return max - min; }
    engine::Vec3 Center() const { return (min + max) * 0.5f; }
};

Extent ExtentOf(const Shape& shape);

/// Perpendicular to a polygon, and twice as long as its area is large.
engine::Vec3 AreaVector(std::span<const engine::Vec3> corners);

void TurnInsideOut(Face& face);

/// A transformed copy. A mirroring matrix keeps the outside out.
Shape Transformed(Shape shape, const engine::Mat4& matrix);

void Append(Shape& shape, const Shape& more);

/// Gives the brush's colour to whatever of the accepted faces lies inside the brush. The faces are
/// divided along its outline, so a marking never fights for depth with what it is painted on.
void Paint(Shape& shape, const Solid& brush, const std::function<bool(const Face&)>& accepts);

/// Carves the tool out of every solid; the walls of the hollow get the tool's colours.
void Cut(Shape& shape, const Solid& tool);

/// Flat-shaded triangles without cracks where faces were divided.
engine::MeshData Triangulate(const Shape& shape);

}  // namespace content
