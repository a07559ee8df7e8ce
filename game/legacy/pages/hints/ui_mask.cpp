/*
 * Turns a spinner by a named repeating timer, which Active starts and which ends with Hide or with
 * the first tick that finds the page inactive.
 */
#include "game/legacy/pages/hints/ui_mask.h"

#include "engine/base/statics.h"
#include "game/data/timers/timer_mgr.h"

using namespace engine;

namespace {
constexpr std::string_view kTimer = "MaskLoading";
}

Ref<UIMask>& UIMask::inst = GameStatic<Ref<UIMask>>();

UIMask::UIMask() : UIPage(UIType::Mask, UIMode::DoNothing) { uiPath = "UIPrefab/UIMask"; }

void UIMask::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    inst = this;
    m_LoadImg = RegistCompent<Image>("load");
}

void UIMask::Active() {
    UIPage::Active();
    // At 10 degrees a tick, 36 ticks make a full turn.
    TimerMgr::Instance()->AddTimerRepeat(kTimer, 0.05f, {this, &UIMask::Turn});
}

void UIMask::Hide() {
    UIPage::Hide();
    TimerMgr::Instance()->Destroy(kTimer);
}

void UIMask::Turn() {
    // Closed in the frame of its show, the page could not yet stop its timer.
    if (isActived)
        m_LoadImg->GetTransform().Rotate(pos);
    else
        TimerMgr::Instance()->Destroy(kTimer);
}
