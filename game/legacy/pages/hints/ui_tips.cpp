/*
 * Runs a toast from request to removal. ShowTips opens the page, Refresh slides it up, a
 * one-second timer closes it and Hide clears up. IsPlayTween links the two classes: Refresh sets
 * it, Hide resets it, and a request made in between is dropped, not queued.
 */
#include "game/legacy/pages/hints/ui_tips.h"

#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/util.h"
#include "game/race/pages/toolkit/page_mgr.h"

using namespace engine;

UITips::UITips() : UIPage(UIType::PopUp, UIMode::DoNothing) { uiPath = "UIPrefab/UITips"; }

void UITips::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_BgGameTrans = FindChild("bg");
    m_ContentText = RegistCompent<Text>("bg/TitleText");
}

void UITips::Refresh() {
    const auto& tip = std::any_cast<const Tip&>(m_data);
    const std::vector<FormatArgument> arguments(tip.arguments.begin(), tip.arguments.end());
    m_ContentText->text = FormatList(Util::GetTranslationStr(tip.key), arguments);
    TipsMgr::GetInstance().IsPlayTween = true;

    const auto place = [this](float y) { m_BgGameTrans->transform.SetLocalPosition({0, y, 0}); };
    const auto linger = [this] {
        TimerMgr::Instance()->AddTimer("DelayHideTips", 1, {this, &UITips::HideTips});
    };
    place(StartH);
    m_FinishTween = Tween::Between(*m_BgGameTrans, StartH, EndH, 0.3f, place)
                        .WithEase(Ease::InSine)
                        .OnComplete(linger);
}

// Stops both the slide and the timer, because after an early hide they could still close the next
// toast too soon. Resetting the flag is what lets ShowTips work again.
void UITips::Hide() {
    UIPage::Hide();
    m_FinishTween.Kill();
    TimerMgr::Instance()->Destroy("DelayHideTips");
    TipsMgr::GetInstance().IsPlayTween = false;
}

void TipsMgr::ShowTips(std::string content, std::vector<std::string> arguments) {
    if (!IsPlayTween)
        PageMgr::ShowPage<UITips>(UITips::Tip{std::move(content), std::move(arguments)});
}
