/*
 * Runs a short countdown that ends either in the car's final death or in the race being laid again
 * from a stored tile. Active starts a repeating timer. A click stops it and hands the wait to one
 * delayed call, whose pending state is the page's only record that it awaits a video. Statuses
 * from the ad push that deadline back or settle the outcome in RewardResut. Hide drops both the
 * timer and the delayed call.
 */
#include "game/race/pages/ui_resurgence.h"

#include "engine/base/time.h"
#include "game/data/timers/timer_mgr.h"
#include "game/race/car/car_control.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/race_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kTimer = "UIResurgenceCountDown";
constexpr int kOfferSeconds = 3;
constexpr float kTick = 0.05f;

/// The call that ends the wait for a video. It is pending exactly while the page waits.
constexpr const char* kTimeOut = "UIResurgenceTimeOut";

bool IsAwaitingVideo() { return UIRoot::Instance().IsCallPending(kTimeOut); }

}  // namespace

UIResurgence::UIResurgence() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIResurgence";
}

void UIResurgence::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_ResurgenceBtn = RegistBtnAndClick("ResurgenceBtn", &UIResurgence::OnResurgenceClick);
    m_TimeText = RegistCompent<Text>("Time");
    m_ScheduleImage = RegistCompent<Image>("ImageY");
    Translate("ResurgenceBtn/Text", "Resurgence");
}

void UIResurgence::Active() {
    UIPage::Active();
    UIRoot::Instance().EnableEventSystem(true);
    UIRoot::Instance().EnableUICamera(true);
    m_CountDownSecond = kOfferSeconds;
    m_TimeText->text = std::to_string(m_CountDownSecond);
    m_ScheduleImage->fill = 1;
    StartCountDown();
}

void UIResurgence::Hide() {
    UIPage::Hide();
    StopCountDown();
    UIRoot::Instance().CancelCall(kTimeOut);
}

void UIResurgence::StartCountDown() {
    TimerMgr::Instance()->AddTimerRepeat(kTimer, kTick, {this, &UIResurgence::UpdateCountDown});
    m_CountDownCur = kOfferSeconds;
    m_OfferEnd = Time::Now() + kOfferSeconds;
}

void UIResurgence::StopCountDown() { TimerMgr::Instance()->Destroy(kTimer); }

void UIResurgence::UpdateCountDown() {
    // By the clock, since a tick comes late by up to a frame and the timer never catches up.
    m_CountDownCur = std::max(0.0f, static_cast<float>(m_OfferEnd - Time::Now()));
    m_ScheduleImage->fill = m_CountDownCur / kOfferSeconds;
    if (m_CountDownCur <= 0) ContinueDie();

    // Rounded up, so a number stays until it is used up: 2.95 seconds left still reads 3, and 2.0
    // turns it to 2. The text is set just when the number falls.
    const int second = static_cast<int>(std::ceil(m_CountDownCur));
    if (second >= m_CountDownSecond) return;
    m_CountDownSecond = second;
    m_TimeText->text = std::to_string(second);
}

void UIResurgence::ContinueDie() {
    Close();
    CarMgr::GetInstance().PlayerCar()->ContinueDie();
}

void UIResurgence::OnResurgenceClick() {
    // Tested before the countdown is stopped, so with no video to show the offer simply runs on.
    if (IsAwaitingVideo() || !AD::Instance().RewardVideoCanShow()) return;
    StopCountDown();
    // The wait must be pending before the video is requested, because OnVideoStatus drops a status
    // that finds none.
    AwaitVideo(kOpenTimeOut);
    AD::Instance().ShowRewardVideo({this, &UIResurgence::OnVideoStatus});
}

void UIResurgence::AwaitVideo(float seconds) {
    UIRoot& root = UIRoot::Instance();
    root.CancelCall(kTimeOut);
    root.CallLater(
        seconds, [this] { RewardResut(false); }, kTimeOut);
}

void UIResurgence::OnVideoStatus(ADStatus status) {
    // A status that arrives once the wait has ended, by time-out or by Hide, must not decide the
    // race again.
    if (!IsAwaitingVideo()) return;
    const bool rewarded = status == ADStatus::RewardeVideoRewarded;
    // A status that is neither a reward nor a close shows that the video is alive, so the deadline
    // starts afresh with the longer limit.
    if (!rewarded && status != ADStatus::RewardeVideoClosed) return AwaitVideo(kPlayTimeOut);
    RewardResut(rewarded);
}

void UIResurgence::RewardResut(bool isSuccess) {
    if (!isSuccess) return ContinueDie();

    RaceMgr& race = *RaceMgr::Inst;
    // The page data must hold an int, or the cast throws. Restart comes first, as it clears the
    // old road and lays the one that StartContinue goes on with.
    race.Restart(std::any_cast<int>(m_data));
    race.AdaptSpeed(/*won=*/false);
    race.StartContinue();
    Close();
}
