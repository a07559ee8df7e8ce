#pragma once

#include <string>

#include "tools/content/atlas.h"
#include "tools/content/importer.h"

namespace content {

/// Draws an SVG file, whose width and height are canvas units, as a picture for an atlas. Its root
/// element may carry `data-border="left bottom right top"` (or one number) and `data-density`.
AtlasPicture ReadSvg(Source& source, const std::string& path,
                     float pixelsPerUnit = kSourcePixelsPerUnit);

/// Emits the pictures as one Texture named `id`, and a Sprite under the name of each.
void EmitAtlas(Source& source, const std::string& id, const std::vector<AtlasPicture>& pictures);

}  // namespace content
