#pragma once

#include "engine/base/time.h"
#include "game/data/player/player_data_zelk.h"
#include "game/race/car/car_mgr.h"
#include "game/race/race_mgr.h"
#include "tests/game/garage/garage_game.h"
#include "tools/drive/autopilot.h"

/// The whole game with the guide behind it, and short cuts into any race.
class RaceGame : public GarageGame {
public:
    explicit RaceGame(int frameRate = 60, const SavedGarage& saved = {})
        : GarageGame(saved, {.frameRate = frameRate}) {
        engine::Console::PrintFrom(engine::Severity::Warning);  // Every turn logs.
    }

    static RaceMgr& Race() { return *RaceMgr::Inst; }
    static MapCreatorBase& Road() { return Race().GetCurRaceMode()->MapCreator(); }
    static CarControl& Car() { return *CarMgr::GetInstance().PlayerCar(); }
    static PlayerData_zelk& Record() { return *Global::gPlayerData; }

    /// Returns as the count-down ends.
    void Start(int level, int car = 1) {
        Player().SetGameLevel(level);
        Player().SetCarSelected(car);
        Race().HideGarageCamera();
        Race().StartGame();
        AwaitGo();
    }

    void AwaitGo() {
        ASSERT_TRUE(WaitUntil([] { return Car().isCanMove(); }));
    }

    /// By autopilot, until the car finishes or is lost. Returns whether it finished.
    bool Drive(drive::Autopilot::Timing timing = {}) {
        const drive::Autopilot pilot(*this, std::move(timing));
        EXPECT_TRUE(WaitUntil([] { return Car().isFinish() || !Car().isCanMove(); }, 120));
        return Car().isFinish();
    }

    /// Follows the road until `there` holds, and then steers no more.
    void CrashOnce(const std::function<bool()>& there) {
        {
            const drive::Autopilot pilot(*this);
            ASSERT_TRUE(WaitUntil(there, 300));
        }
        ASSERT_TRUE(WaitUntil([] { return !Car().isCanMove(); }));
    }

    /// Takes what the result page offers, without a video.
    void ReturnToGarage() {
        ASSERT_TRUE(WaitUntil([] { return !Race().IsPlaying; }));
        Wait(0.5);
        Tap("RewardBtn");
        ASSERT_TRUE(WaitUntil([] { return Race().UI_merge->IsActive(); }));
        Wait(0.5);
    }
};
