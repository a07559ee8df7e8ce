/*
 * Tests a box against the six planes of the view in clip space.
 */
#include "engine/render/view.h"

namespace engine {

bool View::Sees(const Bounds& bounds, const Mat4& toWorld) const {
    const Mat4 toClip = worldToClip * toWorld;
    const Vec4 center = toClip * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto inward = [&](const Vec4& clip) { return clip.w + side * clip[axis]; };
            const Vec3 reach(inward(toClip[0]), inward(toClip[1]), inward(toClip[2]));
            // `reach` is the change per unit along each box axis, so this sum belongs to the
            // corner farthest inward. If even that is negative, the whole box is outside.
            if (inward(center) + glm::dot(glm::abs(reach), half) < 0) return false;
        }
    }
    return true;
}

}  // namespace engine
