/*
 * Shows how far the player has come: a percentage in a level race, a distance in an endless run.
 * Refresh resets the texts and starts a repeating timer, whose ticks call UpdateTime until Hide
 * destroys it. Each display remembers the last value it showed and rewrites the text only when
 * that changes.
 */
#include "game/race/pages/ui_progress.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/car/car_mgr.h"
#include "game/race/car/map_normal_speed.h"
#include "game/race/race_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kTimer = "ProgressKey";
constexpr float kTick = 0.1f;

// A speed of 10 gives 10 * 3600 / 500, shown as 72.00.
void ShowSpeed(Text& text, std::string_view key, float speed) {
    ExtendTool::SetText(text, key, ToText(speed * 3600 / 500, "0.00"), "km/h");
}

}  // namespace

UIProgress::UIProgress() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    uiPath = "UIPrefab/Progress";
}

void UIProgress::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_ProgressText = RegistCompent<Text>("ProgressText");
    m_CurText = RegistCompent<Text>("curValueText");
    m_maxText = RegistCompent<Text>("maxValueText");
    m_newRecordText = Translate("NewRecordText", "NewRecord");
}

void UIProgress::Refresh() {
    m_ProgressText->text.clear();
    // No progress or distance is negative, so -1 makes the first tick write the text.
    nProgressCache = nProgressMileCache = -1;
    TimerMgr::Instance()->AddTimerRepeat(kTimer, kTick, {this, &UIProgress::UpdateTime});
    ShowSpeeds();
    m_newRecordText->GetNode().SetActive(false);
    bIsNewRecordTextShow = false;
}

void UIProgress::Hide() {
    UIPage::Hide();
    TimerMgr::Instance()->Destroy(kTimer);
}

void UIProgress::ShowSpeeds() {
    m_CurText->text.clear();
    m_maxText->text.clear();
    // The speeds stay blank in an endless run and on levels outside the window.
    if (RaceMgr::Inst->isEndless) return;

    const PlayerData_zelk& player = *Global::gPlayerData;
    const auto window = MapNormalSpeed::Window();
    if (!window || !window->Contains(player.IMapLevel())) return;
    ShowSpeed(*m_CurText, "CurSpeed", player.fLastSpeed);
    ShowSpeed(*m_maxText, "MaxSpeed", player.fMaxHistorySpeed);
}

void UIProgress::UpdateTime() {
    if (RaceMgr::Inst->isEndless)
        ShowDistance();
    else
        ShowPercentage();
}

void UIProgress::ShowPercentage() {
    const CarMgr& cars = CarMgr::GetInstance();
    // After the finish the number climbs by one on each tick and stops at 100. From 93 that takes
    // seven ticks, about 0.7 seconds.
    if (cars.FinishState()) {
        ++addProgress;
    } else {
        addProgress = 0;
        lastProgress = cars.GetCurProgress();
    }
    const int percent = std::min(100, lastProgress + addProgress);
    if (std::exchange(nProgressCache, percent) != percent)
        m_ProgressText->text = std::to_string(percent) + "%";
}

void UIProgress::ShowDistance() {
    const int metres = static_cast<int>(CarMgr::GetInstance().GetCurRunLength());
    // From 1000 on, the distance is cut down to tens, which is what two decimals of a kilometre
    // can show: 1234 becomes 1230 and reads "1.23km", while 999 reads "999m".
    const int shown = metres < 1000 ? metres : metres / 10 * 10;
    if (std::exchange(nProgressMileCache, shown) == shown) return;
    m_ProgressText->text =
        shown < 1000 ? std::to_string(shown) + "m" : ToText(shown / 1000.0, "0.00") + "km";

    // Appears once per showing, as the flag is cleared only in Refresh. The distance is in whole
    // metres here, so a record of 500.5 is passed at 501.
    if (!bIsNewRecordTextShow && metres > Global::gPlayerData->iMaxEndlessDistance) {
        bIsNewRecordTextShow = true;
        m_newRecordText->GetNode().SetActive(true);
    }
}
