#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/events/handlers.h"
#include "engine/canvas/graphics/branch_effect.h"
#include "engine/canvas/layout/layout.h"

namespace engine {

/// A window on a larger content, which is dragged, flung or turned with the wheel, gives way past
/// its ends and springs back. Content smaller than the view rests at its top left.
/// To hear of drags, put a DragHandler on the same node.
class ScrollView final : public Mask, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// How far it is scrolled: (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// Ends a fling, or a glide of the wheel.
    void StopMovement() { m_Velocity = 0; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    int ExecutionOrder() const override { return SelfSizing::kExecutionOrder + 1; }

    /// With the normalized position, after each frame in which the content moved, by whomever.
    Signal<Vec2> onValueChanged;

    Ref<LayoutRect> content;  ///< A child; by default the first.
    bool horizontal = false;  ///< It scrolls along one axis.
    bool inertia = true;
    float wheelStep = 160;  ///< Canvas units for each notch; 0 for a view that snaps to pages.

private:
    /// The content's local positions, along the axis, at which it meets the view's edges.
    struct Range {
        float least = 0;
        float most = 0;

        float Excess(float offset) const { return offset - std::clamp(offset, least, most); }
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    int Axis() const { return horizontal ? 0 : 1; }
    Range Limits() const;
    float Offset() const { return content->GetTransform().LocalPosition()[Axis()]; }
    void SetOffset(float offset);
    std::optional<float> Along(Vec2 screenPoint) const;
    void Coast(float seconds);

    bool m_Dragging = false;
    float m_Grip = 0;      ///< From the pointer to the content's origin.
    float m_Velocity = 0;  ///< Canvas units a second.
    std::optional<float> m_LastOffset;
};

}  // namespace engine
