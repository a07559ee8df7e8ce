/*
 * Turns presses into a sinking picture, messages and switched nodes. The pointer handlers of
 * Control only record whether it is held and since when; Apply works out the depth from the clock
 * at each drawing, so no update step is needed. Button and Toggle add what a click does, and both
 * ignore clicks while not interactable.
 */
#include "engine/canvas/controls/control.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/canvas/graphics/graphic.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kSpringSeconds = 0.22f;
constexpr float kSinkDrop = 4;          ///< Canvas units.
constexpr float kSinkInset = 7;         ///< Off each end of the longer side.
constexpr float kMostShrinkage = 0.1f;  ///< Of a small control.
constexpr Color kSunkTint{0.9f, 0.9f, 0.93f, 1};
constexpr Color kDimmedTint{0.66f, 0.68f, 0.76f, 1};

}  // namespace

ENGINE_TYPE(Control, BranchEffect, interactable, sinks);
ENGINE_TYPE(Button, Control, send, to);

void Control::OnCreate() {
    BranchEffect::OnCreate();
    HitArea::Ensure(GetNode());
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!interactable || !sinks) return;
    m_Held = true;
    m_ChangedAt = Time::UnscaledNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without a recorded press must not start the spring.
    if (std::exchange(m_Held, false)) m_ChangedAt = Time::UnscaledNow();
}

float Control::Depth() const {
    const auto since = static_cast<float>(Time::UnscaledNow() - m_ChangedAt);
    // Starts half down, so that even a very short tap is seen.
    if (m_Held) return Lerp(0.5f, 1.0f, since / kSinkSeconds);
    const float t = Clamp01(since / kSpringSeconds);
    // Falls from 1 through 0 at t = 1/3 to about -0.33 at t = 2/3, and ends at exactly 0, which
    // Apply relies on to skip a control at rest.
    return (1 - t) * std::cos(t * 1.5f * kPi);
}

void Control::Apply(BranchPaint& paint) const {
    if (!interactable) paint.tint = paint.tint * kDimmedTint;
    const float depth = Depth();
    if (depth == 0) return;
    paint.tint = paint.tint * Lerp(kWhite, kSunkTint, depth);

    const Rect bounds = GetRect().Bounds();
    const float longerSide = std::max({bounds.Size().x, bounds.Size().y, 1.0f});
    // With a longer side of 280 the full depth takes 14 / 280 = 0.05 off. Below 140 units the cap
    // of 0.1 applies.
    const float scale = 1 - depth * std::min(2 * kSinkInset / longerSide, kMostShrinkage);
    const Vec3 center = GetTransform().PointToWorld({bounds.Center(), 0});
    const Vec3 sunk =
        GetTransform().PointToWorld({bounds.Center() - Vec2(0, kSinkDrop * depth), 0});
    // Scales about the center and moves it to `sunk`. A warp from an outer effect stays on the
    // left, so it acts after this one.
    paint.warp = paint.warp.value_or(Mat4(1)) *
                 ComposeMatrix(sunk - center * scale, kNoRotation, Vec3(scale));
}

void Button::OnClick(const PointerEvent&) {
    if (!interactable) return;
    onClick.Emit();
    if (send.empty()) return;
    // The climb through the parents also takes place when it starts at `to`.
    for (Node* node = to ? to.Get() : &GetNode(); node; node = node->Parent())
        if (node->Send(send)) return;
    Console::Error(Format("Nobody knows the message '{0}' of '{1}'.", send, GetNode().Path()));
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Add("on", &Toggle::m_On)
        .Add("shows", &Toggle::shows)
        .Add("hides", &Toggle::hides)
        .Add("exclusive", &Toggle::exclusive);
}

ENGINE_TYPE(Toggle, Control);

void Toggle::SetOn(bool on) {
    if (std::exchange(m_On, on) == on) return;
    const Node* row = GetNode().Parent();
    // Siblings go off first, so their handlers run before this one's, and a node that two tabs
    // both show ends up active. The nested calls pass false and so go no further along the row.
    for (int i = 0; on && exclusive && row && i < row->ChildCount(); ++i)
        if (auto* other = row->Child(i).Get<Toggle>(); other && other != this && other->exclusive)
            other->SetOn(false);
    ShowState();
    onValueChanged.Emit(on);
}

void Toggle::OnClick(const PointerEvent&) {
    if (interactable) SetOn(exclusive || !m_On);
}

void Toggle::ShowState() {
    for (const Ref<Node>& node : shows)
        if (node) node->SetActive(m_On);
    for (const Ref<Node>& node : hides)
        if (node) node->SetActive(!m_On);
}

}  // namespace engine
