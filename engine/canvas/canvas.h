#pragma once

#include <span>
#include <vector>

#include "engine/canvas/graphics/branch_effect.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

/// Paints the graphics on its node and below, parents first and children in their order.
///
/// The outermost canvas sizes and places its node to fill the view of its camera, so every node
/// of the interface has a position in the world; without a camera it lies over the screen and its
/// world is the screen's pixels. A canvas inside another matters only with `overrideSorting`, which
/// lifts its branch to a sorting order of its own. A disabled canvas hides its branch.
class Canvas final : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The nearest on that node or above; null when there is none.
    static Canvas* Around(const Node& node);

    /// The camera of the outermost canvas; null when that lies over the screen.
    Camera* GetCamera() const { return Outermost().m_Camera; }
    void SetCamera(Camera* camera);

    /// False when it or one around it is off, or its camera is.
    bool IsShown() const;

    /// The canvas that paints its graphics: itself, unless it is inside another and has no order
    /// of its own.
    Canvas& Painter();

    /// What it paints, from the bottom up; a graphic's index here is its depth. This and the next
    /// are valid until the tree changes.
    std::span<Graphic* const> Graphics();
    /// The nearest canvases inside it that paint for themselves.
    std::span<Canvas* const> InnerCanvases();

    /// The ray of a screen point into the canvas.
    Ray RayAt(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Whether the graphic of that depth takes the pointer there, masks and groups considered.
    bool Hits(int depth, const Ray& ray);

    /// Follows the screen and the camera at once, rather than at the end of the frame.
    void Fit();

    void Draw(DrawList& list) override;
    int Order() const override;
    bool ShowsIn(const Camera* camera) const override;
    int ExecutionOrder() const override;

    bool overrideSorting = false;
    float distance = 100;  ///< In front of the camera.

private:
    static constexpr int kNoBranch = -1;

    /// An effect, inside the one at the index `outer`.
    struct Branch {
        const BranchEffect* effect = nullptr;
        int outer = kNoBranch;
        BranchPaint paint;
    };

    /// All that the outermost canvas's placement follows from.
    struct Fitting {
        Vec2 size{};
        float scale = 0;
        Vec3 position{};
        Quat rotation = kNoRotation;
        uint32_t transformVersion = 0;

        bool operator==(const Fitting&) const = default;
    };

    void OnCreate() override;
    void OnLateUpdate() override { Fit(); }
    void OnParentChanged(bool) override;

    Canvas* Outer() const;
    const Canvas& Outermost() const;
    void Survey();
    int AddBranchesAbove(const Node* node);
    void Gather(const Node& node, int branch);

    Ref<Camera> m_Camera;
    Fitting m_Fitted;
    mutable Canvas* m_Outer = nullptr;
    mutable uint64_t m_OuterFoundAt = 0;

    uint64_t m_SurveyedAt = 0;
    std::vector<Graphic*> m_Graphics;
    std::vector<int> m_BranchOfGraphic;
    std::vector<Branch> m_Branches;
    std::vector<Canvas*> m_Inner;
    std::vector<std::pair<const Canvas*, bool>> m_SeenOverrides;
};

/// Makes the outermost canvas on its node at least `reference` units in both directions, whatever
/// the screen's size and shape. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 reference{720, 1280};

private:
    void OnEnable() override;
};

/// A screen point in the space of a rectangle's node. Nothing when the node is on no canvas or is
/// scaled to nothing.
std::optional<Vec2> ScreenToLocal(const LayoutRect& rect, Vec2 screenPoint);

/// The box around a rectangle on the screen; nothing when it is on no canvas.
std::optional<Rect> ScreenBounds(const LayoutRect& rect);

}  // namespace engine
