/*
 * Counts down to the start of a race. Each show sets the counter and starts a repeating timer; its
 * ticks call UpdateTime, which redraws the number until it reaches zero. ProcessEnd then closes
 * this page, shows UIFight and UIProgress, and starts CarMgr and SceneObjMgr.
 */
#include "game/race/pages/ui_count_down.h"

#include "game/data/timers/timer_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_fight.h"
#include "game/race/pages/ui_progress.h"
#include "game/race/pickups/power_up_mgr.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/sound_mgr.h"

using namespace engine;

namespace {
constexpr std::string_view kTimer = "CountDownKey";
constexpr float kBeat = 0.5f;
}  // namespace

UICountDown::UICountDown() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/CountDown";
}

void UICountDown::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_TimeText = RegistCompent<Text>("TimeText");
}

void UICountDown::Active() {
    UIPage::Active();
    ProcessStart();
}

void UICountDown::Refresh() {
    m_CurTime = m_MaxTime;
    ProcessUpdate();
    TimerMgr::Instance()->AddTimerRepeat(kTimer, kBeat, {this, &UICountDown::UpdateTime});
}

void UICountDown::Hide() {
    UIPage::Hide();
    TimerMgr::Instance()->Destroy(kTimer);
}

void UICountDown::TweenText() {
    Node& number = m_TimeText->GetNode();
    // The last beat may still be running, since it lasts as long as the timer's interval.
    m_Beat.Kill();
    number.transform.SetLocalScale(Vec3(2));
    m_Beat = Tween::Scale(number, Vec3(1), kBeat).WithEase(Ease::InSine);
    SoundMgr::GetInstance().Play2DSound(AudioType::Start01);
}

void UICountDown::UpdateTime() {
    // From 3, the ticks show 2 and 1, and the third, after 1.5 s, ends the count.
    if (--m_CurTime > 0)
        ProcessUpdate();
    else
        ProcessEnd();
}

void UICountDown::ProcessStart() {
    // This page is of type Fixed, so it stays visible while the other canvases are switched off.
    UIRoot::Instance().EnableEventSystem(false);
    PowerUpMgr::ResetShotBuff();
}

void UICountDown::ProcessUpdate() {
    m_TimeText->text = std::to_string(m_CurTime);
    TweenText();
}

void UICountDown::ProcessEnd() {
    m_CurTime = 0;
    // Closing reaches Hide, which destroys the timer, so the count ends here.
    Close();
    PageMgr::ShowPage<UIFight>();
    PageMgr::ShowPage<UIProgress>();
    CarMgr::GetInstance().StartPlay();
    SceneObjMgr::GetInstance().Start();
}
