#include "engine/canvas/graphics/branch_effect.h"

namespace engine {

ENGINE_TYPE(BranchEffect, Component);
ENGINE_TYPE(CanvasGroup, BranchEffect, alpha, hit);
ENGINE_TYPE(Mask, BranchEffect);

void Mask::Apply(BranchPaint& paint) const {
    const Rect bounds = GetRect().Bounds();
    const Mat4 toWorld = paint.warp.value_or(Mat4(1)) * GetTransform().Matrix();
    const Vec2 a = paint.OnCanvas(toWorld * Vec4(bounds.min, 0, 1));
    const Vec2 b = paint.OnCanvas(toWorld * Vec4(bounds.max, 0, 1));
    const Rect own{glm::min(a, b), glm::max(a, b)};
    const Rect outer = paint.clip.value_or(own);
    paint.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
}

}  // namespace engine
