/*
 * Clears the fog, shows one of two finish effects picked at random, and closes the page when a
 * timer runs out. Refresh builds the effect and starts the timer, HideEffect ends both the effect
 * and the page, and Hide removes the timer.
 */
#include "game/race/pages/ui_play_effect.h"

#include "engine/base/random.h"
#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/util.h"
#include "game/race/fog_mgr.h"
#include "game/race/resource_mgr.h"

namespace {
constexpr std::string_view kTimer = "HideEffectKey";
constexpr float kShownSeconds = 2;
}  // namespace

UIPlayEffect::UIPlayEffect() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIPlayEffect";
}

void UIPlayEffect::Active() {
    UIPage::Active();
    FogMgr::GetInstance().CloseFog();
}

void UIPlayEffect::Refresh() {
    const bool second = engine::Random::Shared().NextFloat() > 0.5f;
    // The effect of an earlier showing is only hidden, so it is destroyed here before a new one is
    // loaded.
    if (effectObj) effectObj->Destroy();
    effectObj = ResourceMgr::LoadEffect(second ? "TX_ZhongDian_2" : "TX_ZhongDian_1");
    Util::SetParent(effectObj, pageObject);
    if (effectObj) effectObj->SetActive(true);
    TimerMgr::Instance()->AddTimer(kTimer, kShownSeconds, {this, &UIPlayEffect::HideEffect});
}

void UIPlayEffect::HideEffect() {
    if (effectObj) effectObj->SetActive(false);
    Close();
}

void UIPlayEffect::Hide() {
    UIPage::Hide();
    // If the page is closed early, the timer would otherwise still call HideEffect.
    TimerMgr::Instance()->Destroy(kTimer);
}
