// How a car ends a race: by falling off the road, or by reaching the finish.

#include "game/data/game_define.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/player/prefs_utility.h"
#include "game/garage/guide_manager.h"
#include "game/race/car/car_control.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_end_fight.h"
#include "game/race/pages/ui_endless_end_fight.h"
#include "game/race/pages/ui_play_effect.h"
#include "game/race/pages/ui_resurgence.h"
#include "game/race/race_mgr.h"
#include "game/race/sound_mgr.h"
#include "platform/ads/ad.h"

using namespace engine;

namespace {

// The page and the victory sound wait this long after the car has touched the finish, so the slide
// is seen first.
constexpr float kSecondsToConfetti = 1;

constexpr int kAdScoreOfCrash = 1;
constexpr int kAdScoreOfWin = 5;

void EndEngineSoundWith(AudioType sound) {
    SoundMgr::GetInstance().StopSound(AudioType::Car01);
    SoundMgr::GetInstance().Play2DSound(sound);
}

// An endless race has a page of its own, which is not told whether the race was won.
void ShowResult(bool won) {
    if (RaceMgr::Inst->isEndless)
        PageMgr::ShowPage<UIEndlessEndFight>();
    else
        PageMgr::ShowPage<UIEndFight>(won);
}

}  // namespace

// For a computer's car neither branch runs, so its fall leaves the race going. The player's car
// either gets the revive page or goes straight on to ContinueDie.
void CarControl::EnterDieState() {
    EndEngineSoundWith(AudioType::Lose01);
    m_Dressing.SwitchTrailsOff();
    if (!isAI() && CanOfferRevive()) {
        SetState(CarState::Invalid);
        PageMgr::ShowPage<UIResurgence>(m_DieGridIndex);
    } else if (!isAI()) {
        ContinueDie();
    }
    m_Dressing.SpinWheels(false);
}

// All four conditions must hold, and a threshold met exactly counts as reached. The ad is asked
// for last, so not at all once another condition fails. GetCurProgress needs CarMgr to hold a car.
bool CarControl::CanOfferRevive() const {
    return !RaceMgr::Inst->isEndless &&
           Global::gPlayerData->IMapLevel() >= GameDefine::Resurgence_Start_Level &&
           CarMgr::GetInstance().GetCurProgress() >= GameDefine::Resurgence_Start_Rate &&
           AD::Instance().RewardVideoCanShow();
}

void CarControl::ContinueDie() {
    // Counted now because the next win reads MapFailCount to choose how the top speed recovers.
    ++Global::gPlayerData->MapFailCount;
    RaceMgr::Inst->AdaptSpeed(false);
    Global::gPlayerData->ChangeAdvScore(kAdScoreOfCrash, [this] {
        // The old race has to end before StartNormal, or EndRace would stop the new one.
        EndRace();
        if (!RaceMgr::Inst->isEndless && GuideManager::State() == GuideState::EnterLevel)
            RaceMgr::Inst->StartNormal();
        else
            ShowResult(false);
    });
}

void CarControl::EnterFinishState() {
    m_Dressing.EnableDriftEffects(false);

    // It spins round, and slides on backwards.
    const Vec3 onward = (m_ContactPoint - position()) * Vec3(1, 0, 1);
    StartTurnFwd(-onward, /*inFlight=*/false);
    // A slow arrival is lifted to top speed so that the slide carries: with MoveSpeed 20, a car at
    // 10 goes to 20, while one at 11 keeps its 11. SimulateFinishState then brakes it.
    if (_m_fCurMoveSpeed <= MoveSpeed / 2) SetCurMoveSpeed(MoveSpeed);
    m_CurMoveDir = onward;

    EndEngineSoundWith(AudioType::Drift01);
    if (!isAI()) StartRoutine(FinishSequence());
    m_Dressing.SpinWheels(false);
    RaceMgr::Inst->AdaptSpeed(true);  // It reads the failures, so they are cleared after.
    Global::gPlayerData->MapFailCount = 0;
    CarMgr::GetInstance().setFinishState(true);
}

Routine CarControl::FinishSequence() {
    co_await Seconds(kSecondsToConfetti);
    PageMgr::ShowPage<UIPlayEffect>();
    SoundMgr::GetInstance().Play2DSound(AudioType::Victory01);
    UIRoot::Instance().EnableEventSystem(true);
    UIRoot::Instance().EnableUICamera(true);

    co_await Seconds(GameDefine::Victory_Page_Duration);
    // The result waits for this callback, which uses the car, so the car must still exist when it
    // runs.
    Global::gPlayerData->ChangeAdvScore(kAdScoreOfWin, [this] {
        EndRace();
        PrefsUtility::SetDailyWinGame();
        PrefsUtility::SetDailyPlayGame();
        ShowResult(true);
    });
}

void CarControl::EndRace() {
    SetState(CarState::Invalid);
    m_RigidBody->Sleep();  // A finished car stays in sight, and the road is about to go.
    RaceMgr::Inst->Stop();
}
