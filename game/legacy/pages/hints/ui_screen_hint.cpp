/*
 * Shows a hint made of an icon and a text, plays its animation and closes by itself through a
 * timer set in Active.
 */
#include "game/legacy/pages/hints/ui_screen_hint.h"

#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/util.h"
#include "game/race/resource_mgr.h"

using namespace engine;

UIScreenHint::UIScreenHint() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIScreenHint";
}

void UIScreenHint::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_DescText = RegistCompent<Text>("Text");
    m_Icon = RegistCompent<Image>("UI");
    m_Animator = go.Get<Animator>();
}

void UIScreenHint::Active() {
    UIPage::Active();
    TimerMgr::Instance()->AddTimer("DelayHide", 3, {this, &UIScreenHint::Close});
    m_Animator->Play("UI_ShouYi");
}

void UIScreenHint::Refresh() {
    // The page data must be a std::string, or the cast throws. "a,b" gives sprite a and the
    // translation of b; "a" alone leaves the text empty.
    const auto parts = Util::Str2StringArray(std::any_cast<std::string>(m_data), ',');
    m_Icon->sprite = ResourceMgr::LoadSprite("UIAtlas/Common/" + parts[0]);
    m_Icon->SetEnabled(m_Icon->sprite != nullptr);
    m_DescText->text = parts.size() > 1 ? Util::GetTranslationStr(parts[1]) : "";
}
