/*
 * Shows one car of the carousel and resizes it when the middle changes. UpdateContent chooses
 * between the coloured picture and the locked ones, and OnSelectCar compares the event's index
 * with the item's own to pick the large or the small edge. The item hears the event only while it
 * is enabled.
 */
#include "game/garage/forms/cars/select_car_item.h"

#include "engine/animation/tween.h"
#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"

using Bastrel::Mod;

namespace {

constexpr float kSelectedEdge = 240;
constexpr float kOtherEdge = 180;
constexpr float kEdgeTolerance = 10;
constexpr float kResizeSeconds = 0.2f;

}  // namespace

ENGINE_TYPE(SelectCarItem, engine::Component, ActiveCarImage, InactiveCarImage, LockImage, DesText);

void SelectCarItem::OnEnable() { Mod::Event->Subscribe(this, &SelectCarItem::OnSelectCar); }

void SelectCarItem::OnDisable() {
    if (Mod::Event) Mod::Event->Unsubscribe(this, &SelectCarItem::OnSelectCar);
}

void SelectCarItem::UpdateContent(const CarItemInfo& item) {
    CarLevel = item.CarLevel;
    DesStr = item.DesStr;
    IfActive = item.IfActive;
    ActiveCarImage->sprite = item.ActiveCarSprite;
    InactiveCarImage->sprite = item.InactiveCarSprite;
    LockImage->sprite = item.LockSprite;
    ActiveCarImage->GetNode().SetActive(IfActive);
    InactiveCarImage->GetNode().SetActive(!IfActive);
    LockImage->GetNode().SetActive(!IfActive);
    if (DesText) DesText->text = DesStr;
}

void SelectCarItem::OnSelectCar(const CarSelectEventArgs& e) {
    const float edge = e.SelectIndex == CarLevel ? kSelectedEdge : kOtherEdge;
    const float before = ActiveCarImage->GetRect().Size().x;
    // An item that already has about the right size stays as it is; otherwise each event would
    // start its tween again.
    if (std::abs(before - edge) < kEdgeTolerance) return;
    // Hidden images are resized too, since the size of ActiveCarImage stands for all three when
    // the next event comes, even on a locked car.
    for (engine::Image* image : {ActiveCarImage, InactiveCarImage, LockImage})
        image->GetRect().SetSize(engine::Vec2(edge));

    // Scaled back to the size that it had, so that the change is seen as growing or shrinking.
    GetTransform().SetLocalScale(engine::Vec3(before / edge));
    engine::Tween::Scale(GetNode(), engine::Vec3(1), kResizeSeconds);
}
