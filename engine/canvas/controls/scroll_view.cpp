/*
 * Moves a content rectangle along one axis inside a masked view, by dragging, wheel or code.
 * Handlers set the offset or the velocity; OnLateUpdate then lets the content coast, or measures
 * its speed during a drag, and reports a changed offset once per frame. Limits gives the offsets
 * at which the content's ends meet the view's, and it needs `content` to be set, so callers check
 * that first.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 3.2f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 25;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;

/// How far the content follows a pull past its end: ever less, and never a whole view.
float GiveWay(float pull, float viewLength) {
    constexpr float kGive = 0.55f;
    // Tends towards viewLength without reaching it. In a view of 400, a pull of 100 moves 55 /
    // 1.1375, about 48, and one of 400 moves about 142.
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(viewLength, 1.0f));
}

}  // namespace

ENGINE_TYPE(ScrollView, Mask, content, horizontal, inertia, wheelStep);

void ScrollView::OnCreate() {
    Mask::OnCreate();
    HitArea::Ensure(GetNode());
    if (!content && GetNode().ChildCount() > 0) content = LayoutRect::Of(GetNode().Child(0));
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{};
    if (!content) return position;
    const Range range = Limits();
    // Content that fits leaves no range to divide by, and its position stays 0.
    if (range.most > range.least)
        position[Axis()] = (range.most - Offset()) / (range.most - range.least);
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // Sizes itself first, so that Limits measures the content as it is now.
    if (auto* layout = content->GetNode().Get<SelfSizing>()) layout->UpdateLayout();
    const Range range = Limits();
    SetOffset(range.most + (range.least - range.most) * position[Axis()]);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The place before this first movement, so that the movement is not lost. The point is taken
    // in the view's space, which does not shift with the content.
    const std::optional<float> pointer = Along(event.position - event.delta);
    m_Dragging = content && pointer;
    // Offset 30 with the pointer at 100 gives a grip of -70; the pointer at 120 then asks for
    // offset 50.
    if (m_Dragging) m_Grip = Offset() - *pointer;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<float> pointer = Along(event.position);
    if (!m_Dragging || !pointer) return;
    const float wanted = *pointer + m_Grip;
    const float excess = Limits().Excess(wanted);
    SetOffset(wanted - excess + GiveWay(excess, GetRect().Size()[Axis()]));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
    // Even without inertia, content pulled past its end is brought back by Coast.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || m_Dragging) return;
    const float notches = horizontal ? event.wheel.y - event.wheel.x : -event.wheel.y;

    // Friction stops a glide after velocity / kFriction units.
    const float target = Offset() + m_Velocity / kFriction + notches * wheelStep;
    m_Velocity = (target - Limits().Excess(target) - Offset()) * kFriction;
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const float seconds = std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    if (!m_Dragging) {
        Coast(seconds);
    } else if (m_LastOffset && seconds > 0) {
        // Smoothed over frames, so one uneven frame does not decide the throw. The weight follows
        // the frame's length: at 1/60 second it is about 0.34.
        m_Velocity = Lerp(m_Velocity, (Offset() - *m_LastOffset) / seconds,
                          1 - std::exp(-kVelocityTracking * seconds));
    }
    // Catches a change from any source. An empty m_LastOffset counts as different too.
    if (std::exchange(m_LastOffset, Offset()) != Offset())
        onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float excess = Limits().Excess(Offset());
    if (excess == 0 && m_Velocity == 0) return;

    float moved = 0;
    if (excess == 0) {
        const float kept = std::exp(-kFriction * seconds);
        // The exact distance under friction, so frame rate does not alter where a glide ends.
        moved = m_Velocity * (1 - kept) / kFriction;
        m_Velocity *= kept;
    } else {
        // A critically damped spring, solved exactly so that it is the same at any frame rate.
        const float kept = std::exp(-kSpringRate * seconds);
        const float push = (m_Velocity + kSpringRate * excess) * seconds;
        moved = (excess + push) * kept - excess;
        m_Velocity = (m_Velocity - kSpringRate * push) * kept;
    }
    // Both must be small, since a spring can cross the limit at speed. The last step lands exactly
    // on the limit.
    if (std::abs(m_Velocity) < kRestingSpeed && std::abs(excess) < kRestingDistance) {
        StopMovement();
        moved = -excess;
    }
    SetOffset(Offset() + moved);
}

ScrollView::Range ScrollView::Limits() const {
    const Rect view = GetRect().Bounds(), whole = content->Bounds();
    const float least = view.max[Axis()] - whole.max[Axis()];
    const float most = view.min[Axis()] - whole.min[Axis()];
    // In a view from 0 to 400, content from 0 to 1000 may have offsets from -600 to 0. Content of
    // 300 gives 100 and 0, the wrong way round, and is pinned: at 100 when vertical, at 0 when
    // horizontal.
    if (least <= most) return {least, most};
    return horizontal ? Range{most, most} : Range{least, least};
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->GetTransform().LocalPosition();
    position[Axis()] = offset;
    content->GetTransform().SetLocalPosition(position);
}

std::optional<float> ScrollView::Along(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(GetRect(), screenPoint);
    return point ? std::optional((*point)[Axis()]) : std::nullopt;
}

}  // namespace engine
