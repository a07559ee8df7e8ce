/*
 * Draws a rounded rectangle as a dark core with four rings of quads fading around it. Each frame
 * the height over the ground decides whether the shadow is laid flat on the ground below and how
 * faint it gets.
 */
#include "engine/render/renderers/ground_shadow.h"

#include "engine/base/describe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Four steps turn a corner through 0, 30, 60 and 90 degrees. The next corner begins again at 90,
// so the quad between the two forms a straight side.
constexpr int kStepsPerCorner = 4;
constexpr int kSteps = 4 * kStepsPerCorner;

/// The strength of the shadow in rings from its dark middle outward.
constexpr float kRings[] = {1, 0.88f, 0.5f, 0.12f, 0};

constexpr float kAirborneFrom = 0.15f;
constexpr float kHalfFadedAtHeight = 5;

/// How high `point` is above the ground under it; 0 where there is none.
float HeightOverGround(Vec3 point, std::span<const Bounds> grounds) {
    std::optional<float> lowest;
    for (const Bounds& ground : grounds) {
        const Rect area{{ground.min.x, ground.min.z}, {ground.max.x, ground.max.z}};
        // A point under the lower face of a box is not over that ground; one inside the box counts
        // as height 0.
        if (!area.Contains({point.x, point.z}) || point.y < ground.min.y) continue;
        const float height = std::max(0.0f, point.y - ground.max.y);
        // The least height belongs to the highest ground below the point.
        lowest = std::min(lowest.value_or(height), height);
    }
    return lowest.value_or(0);
}

}  // namespace

ENGINE_TYPE(GroundShadow, Renderer, size, softness, color);

void GroundShadow::Draw(DrawList& list) {
    Mat4 toWorld = GetTransform().Matrix();
    const float height = HeightOverGround(toWorld[3], list.view.grounds);
    if (height > kAirborneFrom) {
        // Levels the plane even if the node is tilted. Nearer the ground, the shadow keeps the
        // node's tilt and place.
        toWorld[0].y = toWorld[2].y = 0;
        toWorld[3].y -= height;
    }

    // With size 1 and softness 0.35 the core reaches 0.15 from the middle, the half-strength ring
    // 0.5 and the clear one 0.85. A softness above half the size leaves no core, and the shadow
    // grows wider than its size.
    const Vec2 core = glm::max(size * 0.5f - softness, 0.0f);
    const auto corner = [&](size_t ring, int step) {
        // The remainder brings step 16, asked for by the last quad of a ring, back to step 0.
        const int quarter = step % kSteps / kStepsPerCorner;
        const float angle = (quarter + step % kStepsPerCorner / (kStepsPerCorner - 1.0f)) * kPi / 2;
        const Vec2 sides(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        const float radius = 2 * softness * ring / (std::size(kRings) - 1);
        const Vec2 at = core * sides + Vec2(std::cos(angle), std::sin(angle)) * radius;
        return FlatVertex{{at.x, 0, at.y}, {}, kWhite.WithAlpha(kRings[ring]).Packed()};
    };
    std::vector<FlatVertex>& quads = list.Scratch();
    // Ring 0 has no radius, so one step from each corner gives the four corners of the core.
    for (int step = 0; step < kSteps; step += kStepsPerCorner) quads.push_back(corner(0, step));
    for (size_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
        for (int step = 0; step < kSteps; ++step) {
            quads.insert(quads.end(), {corner(ring, step), corner(ring + 1, step),
                                       corner(ring + 1, step + 1), corner(ring, step + 1)});
        }
    }
    // At height 5 the alpha is divided by 2, at 10 by 3.
    const Color tint = color.WithAlpha(color.a / (1 + height / kHalfFadedAtHeight));
    list.AddWorldQuads({.tint = tint, .decal = true}, quads, toWorld);
}

}  // namespace engine
