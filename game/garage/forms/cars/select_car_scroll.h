#pragma once

#include "engine/animation/curve.h"
#include "engine/canvas/controls/scroll_view.h"
#include "framework/core/event/payload.h"

struct CarSelection {
    int SelectIndex = 0;  ///< The car's level less one.
};

/// The carousel has a car in its middle.
using CarSelectEventArgs = Bastrel::Payload<CarSelection>;

/// Makes the ScrollView on its node come to rest on a page after every drag. The pages are the
/// cells of the content's GridLayout, and the first shows when the content's x is 0.
class SelectCarScroll final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<SelectCarScroll>& type);

    engine::ScrollView& CachedScrollRect();

    void OnBeginDrag(const engine::PointerEvent&) override { isAnimating = false; }
    void OnEndDrag(const engine::PointerEvent& eventData) override;

    /// After the scroll view, whose spring would pull at the content too.
    int ExecutionOrder() const override { return engine::SelfSizing::kExecutionOrder + 2; }

    float animationDuration = 0.3f;
    float key1InTangent = 0, key1OutTangent = 0.1f;
    float key2InTangent = 0, key2OutTangent = 0;

private:
    void OnStart() override { prevPageIndex = NearestPage(); }
    void OnLateUpdate() override;

    engine::LayoutRect& Content() { return *CachedScrollRect().content; }
    float Pitch();
    int NearestPage();

    engine::Ref<engine::ScrollView> cachedScrollRect;
    engine::Vec2 initialPosition{}, destPosition{};
    engine::Curve animationCurve;  ///< Over the game time since m_SnapStart.
    double m_SnapStart = 0;
    int prevPageIndex = 0;
    bool isAnimating = false;
};
