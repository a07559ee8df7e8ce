/*
 * Ends a drag by gliding the content to a whole page. OnEndDrag picks the page, stores both ends
 * of the glide and announces the page at once, before the content gets there. OnLateUpdate then
 * moves the content each frame until the time is up, unless a new drag stops it.
 */
#include "game/garage/forms/cars/select_car_scroll.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "framework/core/event/event_mod.h"

namespace {

/// Pixels in the last frame of a drag.
constexpr float kFlickDistance = 4;

}  // namespace

ENGINE_TYPE(SelectCarScroll, engine::Component, animationDuration, key1InTangent, key1OutTangent,
            key2InTangent, key2OutTangent);

engine::ScrollView& SelectCarScroll::CachedScrollRect() {
    if (!cachedScrollRect) cachedScrollRect = GetNode().Require<engine::ScrollView>();
    return *cachedScrollRect;
}

float SelectCarScroll::Pitch() {
    const auto& grid = Content().GetNode().Require<engine::GridLayout>();
    return grid.cell.x + grid.spacing.x;
}

int SelectCarScroll::NearestPage() {
    // The content moves left as the pages go up, hence the minus sign. With a pitch of 240, an x
    // of -500 gives 2.08, which is page 2.
    return static_cast<int>(std::nearbyint(Content().AnchoredPosition().x / -Pitch()));
}

void SelectCarScroll::OnEndDrag(const engine::PointerEvent& eventData) {
    CachedScrollRect().StopMovement();
    engine::LayoutRect& content = Content();

    int page = NearestPage();
    // A short, quick swipe that ends nearest to the page it began on still turns one page. A swipe
    // to the left has a negative delta and goes to the next page.
    if (const float flick = eventData.delta.x;
        page == prevPageIndex && std::abs(flick) >= kFlickDistance) {
        content.SetAnchoredPosition(content.AnchoredPosition() + engine::Vec2(flick, 0));
        page += flick < 0 ? 1 : -1;
    }
    // A flick past either end stays on the first or last page.
    page = std::clamp(page, 0, content.GetNode().ChildCount() - 1);
    prevPageIndex = page;

    initialPosition = content.AnchoredPosition();
    destPosition = {-Pitch() * static_cast<float>(page), initialPosition.y};
    animationCurve.keys = {{0, 0, key1InTangent, key1OutTangent},
                           {animationDuration, 1, key2InTangent, key2OutTangent}};
    m_SnapStart = engine::Time::Now();
    isAnimating = true;
    Bastrel::Mod::Event->Fire(this, CarSelectEventArgs::Make(page));
}

void SelectCarScroll::OnLateUpdate() {
    if (!isAnimating) return;
    CachedScrollRect().StopMovement();  // Or its spring, past an end, would coast on afterwards.
    const auto time = static_cast<float>(engine::Time::Now() - m_SnapStart);
    isAnimating = time < animationDuration;
    // The last frame sets the destination itself, so the rest position does not depend on the
    // frame rate or the curve's tangents.
    Content().SetAnchoredPosition(
        isAnimating ? glm::mix(initialPosition, destPosition, animationCurve.At(time))
                    : destPosition);
}
