#pragma once

#include "engine/render/mesh_data.h"
#include "tools/content/tracks/course.h"

// The meshes of a piece, swept along its middle.

namespace content::tracks {

/// In three parts, each to be coloured by a material: the top, the sides, and the kerbs and dashes.
engine::MeshData RoadMesh(const Course& course, const PieceShape& piece);
/// The same slab in few triangles, for the cars to drive on.
engine::MeshData SolidMesh(const Course& course, const PieceShape& piece);
/// A low wall along both edges.
engine::MeshData BarrierMesh(const Course& course, const PieceShape& piece);

}  // namespace content::tracks
