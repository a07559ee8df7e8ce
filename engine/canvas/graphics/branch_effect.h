#pragma once

#include "engine/base/color.h"
#include "engine/canvas/layout/layout_rect.h"

namespace engine {

/// How the graphics of one branch of the tree are painted.
struct BranchPaint {
    Color tint;
    std::optional<Mat4> warp;  ///< Applied in world space; it moves the picture, not the nodes.
    std::optional<Rect> clip;  ///< In the coordinates of OnCanvas.

    Vec3 right = kRight;  ///< The canvas's axes in the world.
    Vec3 up = kUp;

    Vec2 OnCanvas(Vec3 world) const { return {glm::dot(world, right), glm::dot(world, up)}; }
};

/// Changes how the graphics on its node and below are painted and hit.
class BranchEffect : public Component {
public:
    virtual void Apply(BranchPaint& paint) const = 0;
    virtual bool AdmitsPointer(const Ray& /*ray*/) const { return true; }

    /// Whether it holds for canvases below that have an order of their own.
    virtual bool ReachesInnerCanvases() const { return true; }

    LayoutRect& GetRect() const { return m_Rect ? *m_Rect : LayoutRect::Of(GetNode()); }

protected:
    void OnCreate() override { m_Rect = LayoutRect::Of(GetNode()); }

private:
    Ref<LayoutRect> m_Rect;
};

/// Fades a branch as a whole.
class CanvasGroup final : public BranchEffect {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    void Apply(BranchPaint& paint) const override { paint.tint.a *= alpha; }
    bool AdmitsPointer(const Ray&) const override { return hit; }

    float alpha = 1;
    bool hit = true;  ///< When false, the pointer goes through the whole branch.
};

/// Cuts a branch off at its rectangle, for the eye and for the pointer.
class Mask : public BranchEffect {
public:
    void Apply(BranchPaint& paint) const override;
    bool AdmitsPointer(const Ray& ray) const override { return GetRect().Contains(ray); }
    bool ReachesInnerCanvases() const override { return false; }
};

}  // namespace engine
