/*
 * Eases a scroll view towards targetPagePosition frame by frame, except during a drag.
 * InitPageArray turns the grid's children into page positions, OnEndDrag picks the page nearest to
 * where the drag stopped, and SetCurrentPageIndex sets the target that OnUpdate then moves to.
 */
#include "game/legacy/pages/utility/ui_center_on_child.h"

#include "engine/base/time.h"

using namespace engine;

ENGINE_TYPE(UICenterOnChild, Component, scrollSpeed, UIGrid);

void UICenterOnChild::OnStart() {
    InitPageArray();
    startCallback();
}

void UICenterOnChild::InitPageArray() {
    for (const auto& child : UIGrid->Children())
        if (child->IsActiveSelf() && std::ranges::count(items, child.get(), &Ref<Node>::Get) == 0)
            items.emplace_back(*child);
    // Five items make three pages, at 0, 0.5 and 1; a lone page divides by 1 and sits at 0.
    pageCount = std::max(0, static_cast<int>(items.size()) - 2);
    pageArray.clear();
    for (int i = 0; i < pageCount; ++i)
        pageArray.push_back(static_cast<float>(i) / static_cast<float>(std::max(1, pageCount - 1)));
}

void UICenterOnChild::OnUpdate() {
    if (isDrag) return;
    Vec2 position = scrollRect->NormalizedPosition();
    // Without the limit of 1 a slow frame would overshoot: at speed 8 and 0.25 seconds the share
    // would be 2.
    const float share = std::min(1.0f, scrollSpeed * Time::Delta());
    position[Axis()] = std::lerp(position[Axis()], targetPagePosition, share);
    scrollRect->SetNormalizedPosition(position);
}

void UICenterOnChild::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    const float at = scrollRect->NormalizedPosition()[Axis()];
    const auto nearest =
        std::ranges::min_element(pageArray, {}, [at](float page) { return std::abs(page - at); });
    // With no pages this passes 0, which SetCurrentPageIndex turns down.
    SetCurrentPageIndex(static_cast<int>(nearest - pageArray.begin()));
    dragEndCallback();
}

void UICenterOnChild::SetCurrentPageIndex(int index) {
    if (index < 0 || index >= pageCount) return;
    currentPage = index;
    targetPagePosition = pageArray[index];
}

Node* UICenterOnChild::GetCenterChild() const {
    return pageCount > 0 ? items[currentPage + 1].Get() : nullptr;
}
