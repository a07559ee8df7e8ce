#pragma once

#include "engine/render/image_data.h"
#include "engine/render/mesh_data.h"

namespace content {

struct PortraitOptions {
    int width = 900;
    int height = 600;
    float yaw = 50;       ///< Degrees from the model's front towards its left side.
    float pitch = 23;     ///< Degrees above the ground.
    float leastSpan = 0;  ///< The picture shows at least this many units across.
};

/// A softly lit picture of a model that stands on the plane y = 0, with its shadow
/// on a clear background. The model is centred and fills the picture. Edges are left hard:
/// an atlas stores the picture at half this size or less, which smooths them.
engine::ImageData RenderPortrait(const engine::MeshData& mesh, const PortraitOptions& options);

}  // namespace content
