/*
 * Replaces coverage by signed distance in two passes. The first finds each texel's smallest
 * squared distance to the segments; the second takes the sign from the coverage, which therefore
 * has to stay intact until then.
 */
#include "engine/render/text/distance_field.h"

#include <vector>

namespace engine {

void CoverageToDistance(std::span<uint8_t> texels, int width,
                        std::span<const OutlineSegment> outline, float reach, float grow) {
    const int height = static_cast<int>(texels.size()) / width;
    const float limit = reach + grow;
    // An outside texel that no segment comes near keeps this distance: -(reach + grow) + grow is
    // -reach, which is stored as 0.
    std::vector<float> squared(texels.size(), limit * limit);

    // A segment matters only to the texels within reach of it.
    for (const auto& [from, to] : outline) {
        const Vec2 along = to - from;
        // The lower bound keeps a segment of no length from dividing by zero; it then counts as a
        // point.
        const float inverseLength = 1 / std::max(glm::dot(along, along), 1e-12f);
        const glm::ivec2 first = glm::max(glm::min(from, to) - limit, Vec2(0));
        const glm::ivec2 last = glm::min(glm::max(from, to) + limit, Vec2(width - 1, height - 1));
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squared[y * width];
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
                const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) * inverseLength);
                row[x] = std::min(row[x], glm::dot(gap, gap));
            }
        }
    }

    for (size_t i = 0; i < texels.size(); ++i) {
        float distance = std::sqrt(squared[i]);
        // Where contours overlap, a segment runs through the inside and is no edge.
        if (texels[i] == 255) distance = std::max(distance, 0.5f);
        if (texels[i] < 128) distance = -distance;
        // With a reach of 4 and no growth, 2 texels inside gives 0.75, stored as 191.
        texels[i] =
            static_cast<uint8_t>(Clamp01(0.5f + 0.5f * (distance + grow) / reach) * 255 + 0.5f);
    }
}

}  // namespace engine
