/*
 * Shows the translated control hints and holds the fight button back until there has been time to
 * read them. OnLoad starts a timer, the timer starts a fade, and the end of the fade makes the
 * button clickable. A click closes the page and lets RaceMgr go on.
 */
#include "game/race/pages/ui_guide_fight.h"

#include "game/data/timers/timer_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/race_mgr.h"

using namespace engine;

namespace {
constexpr float kReadingTime = 5;
constexpr float kFadeTime = 0.5f;
}  // namespace

Signal<>& UIGuideFight::onRefresh = GameStatic<Signal<>>();

UIGuideFight::UIGuideFight() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIGuideFight";
}

void UIGuideFight::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_FightBtn = RegistBtnAndClick("FightButton", &UIGuideFight::OnFightBtn);
    // Transparent alone would still be clickable, so the button is switched off as well.
    m_FightBtn->interactable = false;
    m_FightImage = RegistCompent<Image>("FightButton");
    m_FightText = Translate("FightButton/Text", "play");
    SetButtonAlpha(0);
    Translate("XinShouZhiDao/Text", "TrunRight");
    Translate("XinShouZhiDao/Text1", "TrunLeft");
    TimerMgr::Instance()->AddTimer("UIGuideFight", kReadingTime,
                                   {this, &UIGuideFight::DelayShowFightBtn});
}

void UIGuideFight::Active() {
    UIPage::Active();
    // After a crash it is still off from the count-down.
    UIRoot::Instance().EnableEventSystem(true);
}

void UIGuideFight::SetButtonAlpha(float alpha) {
    // Only the alpha changes; image and text share one colour and fade together.
    m_Color.a = alpha;
    m_FightImage->color = m_FightText->color = m_Color;
}

void UIGuideFight::DelayShowFightBtn() {
    Tween::Between(*m_FightBtn, 0.0f, 1.0f, kFadeTime, [this](float a) { SetButtonAlpha(a); })
        .WithEase(Ease::InSine)
        .OnComplete([this] { m_FightBtn->interactable = true; });
}

void UIGuideFight::OnFightBtn() {
    Close();
    RaceMgr::Inst->StartContinue();
}
