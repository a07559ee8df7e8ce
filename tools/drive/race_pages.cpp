// How `show-page` brings up the race's pages: most of them in a race that it starts for them.

#include "game/data/player/prefs_utility.h"
#include "game/garage/guide_manager.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_end_fight.h"
#include "game/race/pages/ui_endless_end_fight.h"
#include "game/race/pages/ui_game_main.h"
#include "game/race/pages/ui_guide_fight.h"
#include "game/race/pages/ui_money_effect.h"
#include "game/race/pages/ui_play_effect.h"
#include "game/race/pages/ui_resurgence.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/race_mgr.h"
#include "tools/drive/show_page.h"

namespace drive {
namespace {

// Readies the race manager for a new start, whatever was on before: a race still running is
// stopped first. RaceMgr::Inst must exist.
RaceMgr& TakeOver() {
    RaceMgr& race = *RaceMgr::Inst;
    if (race.IsPlaying) race.Stop();
    race.HideGarageCamera();
    if (!race.cameraZelk->IsActive()) race.LeaveGarage();
    return race;
}

// Returns as soon as the race has been started, without waiting for UIFight. If the start brings
// up the guide instead, that is closed and the race told to go on.
void CountDown(Driver& driver) {
    TakeOver().StartNormal();
    if (!driver.Shows("UIGuideFight")) return;
    PageMgr::ClosePage<UIGuideFight>();
    RaceMgr::Inst->StartContinue();
}

// Needs a race that has been started, or UIFight never comes. The extra 0.7 seconds let the race
// get under way.
void SetOff(Driver& driver) {
    driver.WaitFor("UIFight");
    driver.Wait(0.7);
}

void Race(Driver& driver) {
    CountDown(driver);
    SetOff(driver);
}

void StopCar() { CarMgr::GetInstance().PlayerCar()->SetState(CarState::Invalid); }

// The car is halted before the race is stopped. The event system is switched on last, for the page
// that the caller opens next.
void EndRace() {
    StopCar();
    RaceMgr::Inst->Stop();
    UIRoot::Instance().EnableEventSystem(true);
}

void RunEndless(Driver& driver) {
    TakeOver().StartEndless();
    SetOff(driver);
    EndRace();
}

DRIVE_PAGE(UICountDown, CountDown);
DRIVE_PAGE(UIFight, Race);
// UIProgress has no call of its own, because it is reached by the same steps as UIFight.
DRIVE_PAGE(UIProgress, Race);
DRIVE_PAGE(UIGuideFight, [](Driver&) {
    // Stored before the start, since it is StartNormal that can bring up the guide page. CountDown
    // would close that page; here it stays.
    PrefsUtility::SetGuideState(static_cast<int>(GuideState::EnterLevel));
    TakeOver().StartNormal();
});
DRIVE_PAGE(UIResurgence, [](Driver& driver) {
    Race(driver);
    // Only the car stops. Unlike for the end pages, the race is not stopped, as this page belongs
    // to the middle of one.
    StopCar();
    PageMgr::ShowPage<UIResurgence>(/*tile=*/0);
});
DRIVE_PAGE(UIEndFight, [](Driver& driver) {
    Race(driver);
    EndRace();
    PageMgr::ShowPage<UIEndFight>(/*won=*/true);
});
DRIVE_PAGE(UIEndlessEndFight, [](Driver& driver) {
    RunEndless(driver);
    // Added after the run and before the page opens, so that the page has earnings to show.
    SceneObjMgr::AddCoin(1250);
    SceneObjMgr::AddDiamond(4);
    PageMgr::ShowPage<UIEndlessEndFight>();
});
DRIVE_PAGE(UIGameMain, [](Driver& driver) {
    RunEndless(driver);
    PageMgr::ShowPage<UIGameMain>();
});
DRIVE_PAGE(UIPlayEffect, [](Driver&) { PageMgr::ShowPage<UIPlayEffect>(); });
DRIVE_PAGE(UIMoneyEffect, [](Driver&) {
    const engine::Vec2 goldBar{-0.6f, 4.58f};
    MoneyEffectMgr::GetInstance().ShowMoneyEffect(goldBar, MoneyType::Money);
});

}  // namespace
}  // namespace drive
