/*
 * Ties a car to the board: a repeating timer fires the gold event, and the pointer handlers move
 * the car and leave it to MergeMaster to settle the drop. m_Held is set by an accepted press and
 * cleared by the release, so drags and releases without one do nothing. m_Merging is never cleared
 * once set, and blocks presses and further merges.
 */
#include "game/garage/car.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "framework/presentation/ui/ui_mod.h"
#include "game/data/timers/timer_heap.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/menu_form.h"
#include "game/garage/merge_master.h"

using Bastrel::Mod;

namespace {

constexpr float kAboveFinger = 30;  ///< Pixels.
constexpr float kDragDepth = 10;
constexpr float kHeldScale = 1.35f;

}  // namespace

ENGINE_TYPE(Car, engine::Component, m_Level, m_Image, m_ImageLock, m_Rise, m_Landing);

void Car::OnCreate() {
    m_Animator = GetNode().Get<engine::Animator>();
    if (m_Animator) m_Animator->Play("Normal");
    AddGoldProduceTimer();
}

// The timer calls back into this car, so it must not outlive it, however the node comes to be
// destroyed.
void Car::OnDestroy() { TimerHeap::DelTimer(m_GoldProduceTimer); }

void Car::AddGoldProduceTimer() {
    // Read when the car is created, so EconomyManager::InitEconomy must have run by then.
    const uint32_t interval = EconomyManager::Instacne().GoldInterval;
    m_GoldProduceTimer = TimerHeap::AddTimer(interval, interval, {this, &Car::AskForGold});
}

void Car::AskForGold() { Mod::Event->Fire(this, OnGoldProduceCarEventArg::Make(m_Level, this)); }

void Car::Destory() {
    TimerHeap::DelTimer(m_GoldProduceTimer);
    // Emptied at once, so that the income summed over the spaces no longer counts this car.
    m_Space->CarParked = nullptr;
    GetNode().Destroy();
}

void Car::RiseText(const std::string& text) {
    m_Rise->text = engine::Format("+${0}", text);
    if (m_Animator && IsRunning()) m_Animator->Trigger("Play");
}

void Car::Land() { m_Landing->Play(); }

bool Car::CanMergeWith(const Car& other) const {
    // Equal levels make one test against the top enough: two cars of level 30 can merge, two of
    // level 31 cannot.
    return this != &other && m_Level == other.m_Level && m_Level < kTopLevel && !m_Merging &&
           !other.m_Merging;
}

void Car::BeginMerge() {
    m_Merging = true;
    // Only the image goes; the gold timer runs on until the car is destroyed.
    m_Image->SetEnabled(false);
}

void Car::OnPointerDown(const engine::PointerEvent&) {
    if (m_Merging) return;
    m_Held = true;
    GetTransform().SetLocalScale(engine::Vec3(kHeldScale));
    m_Space->GetNode().MoveToFront();
    m_Space->OnCarLeave();
    MergeMaster::instance->m_ParkingManager->MouseDown(*m_Space);
}

void Car::OnDrag(const engine::PointerEvent& event) {
    if (!m_Held) return;
    m_Space->GetNode().MoveToFront();  // A box may have arrived since the press.
    // The raised point serves for the recycle test too, so what counts is where the car is seen,
    // not the finger.
    const engine::Vec2 point = event.position + engine::Vec2(0, kAboveFinger);
    GetTransform().SetPosition(Mod::UI->UICamera()->ScreenToWorld({point, kDragDepth}));
    MergeMaster& board = *MergeMaster::instance;
    board.m_MenuForm->SetRecycleLit(board.IfRecycle(point));
}

void Car::OnPointerUp(const engine::PointerEvent&) {
    if (!std::exchange(m_Held, false)) return;
    MergeMaster& board = *MergeMaster::instance;
    board.MergeCarIfPossible(*this);
    board.m_ParkingManager->MouseUp();
    board.m_MenuForm->SetRecycleLit(false);
}
