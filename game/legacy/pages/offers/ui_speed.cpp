/*
 * Shows the remaining speed-up time as text and as a slider, and sells more of it. Both ways of
 * paying end in UpdateReward, which raises the time in the player record and calls RefreshTime.
 * RefreshTime draws once and starts a one-second timer that keeps calling UpdateTime until nothing
 * is left or the page is hidden.
 */
#include "game/legacy/pages/offers/ui_speed.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/legacy/pages/hints/ui_tips.h"

using namespace engine;

namespace {
constexpr std::string_view kTimer = "speedTimeKey";
}

UISpeed::UISpeed() : VideoPage(UIType::Fixed, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UISpeed";
}

void UISpeed::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleText", "speed");
    Translate("Content/TitleDescText", "getSpeedUpTime");
    Translate("Content/SpeedText", "SpeedUp2");
    Translate("Content/desc_text", "speedUpDesc");
    Translate("Content/VideoBtn/txt1", "mianfei");
    if (auto* offer = RegistCompent<Text>("Content/DiamondBtn/txt1"))
        ExtendTool::SetText(*offer, "speed1", GameDefine::SpeedUpTime);
    m_CloseBtn = RegistBtnAndClick("Content/ClosBtn", &UISpeed::OnCloseClick);
    m_DiamondBtn = RegistBtnAndClick("Content/DiamondBtn", &UISpeed::OnDiamondClick);
    BindVideoButton("Content/VideoBtn", {this, &UISpeed::UpdateReward});

    m_Slider = RegistCompent<Slider>("Content/Slider");
    m_TimeText = RegistCompent<Text>("Content/Slider/Text");
    m_DiamondText = RegistCompent<Text>("Content/DiamondBtn/DiamondText");
    m_DiamondText->text = std::to_string(m_BuySpeedDiamond);
}

void UISpeed::Refresh() {
    RefreshAD();
    RefreshTime();
}

void UISpeed::Hide() {
    VideoPage::Hide();
    // The timer calls into this page, so it must not go on once the page is hidden.
    TimerMgr::Instance()->Destroy(kTimer);
}

void UISpeed::RefreshTime() {
    UpdateTime();
    TimerMgr& timers = *TimerMgr::Instance();
    // A timer from an earlier call goes first, so that buying twice leaves one ticking and not
    // two.
    timers.Destroy(kTimer);
    if (Global::gPlayerData->SpeedUpTime() > 0)
        timers.AddTimerRepeat(kTimer, 1, {this, &UISpeed::UpdateTime});
}

void UISpeed::UpdateTime() {
    const float left = std::max(0.0f, Global::gPlayerData->SpeedUpTime());
    m_TimeText->text = Util::ChageSecondsToMinutes(static_cast<int>(left));
    // m_CurSpeedTime is twelve rewards long, so three rewards' worth of time fills the slider to
    // 3/12, a quarter.
    m_Slider->SetValue(left / m_CurSpeedTime);
    // The max above turns anything below zero into exactly 0, so this comparison does not miss the
    // end.
    if (left == 0) TimerMgr::Instance()->Destroy(kTimer);
}

void UISpeed::UpdateReward() {
    Global::gPlayerData->ChangeSpeedUp(GameDefine::SpeedUpTime);
    RefreshTime();
}

void UISpeed::OnDiamondClick() {
    PlayerData_zelk& player = *Global::gPlayerData;
    if (!player.JudgeDiamondIsFull(m_BuySpeedDiamond))
        return TipsMgr::GetInstance().ShowTips("DiamondUnEnoug");
    player.ConsumeDiamond(m_BuySpeedDiamond);
    UpdateReward();
}
