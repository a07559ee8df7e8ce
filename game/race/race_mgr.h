#pragma once

#include <memory>

#include "engine/base/decimal.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "game/data/links.h"
#include "game/garage/race_starter.h"
#include "game/race/race_modes.h"
#include "game/race/road/grid_mesh_buffer.h"

/// Conducts the race, from its place in the garage scene: loads its tables and sounds, takes the
/// player over from the garage and hands them back, and owns the two modes.
class RaceMgr final : public engine::Component, public RaceStarter {
public:
    static inline auto& Inst = engine::GameStatic<engine::Ref<RaceMgr>>();
    static void Describe(engine::TypeBuilder<RaceMgr>& type);

    void HideGarageCamera() override { CameraUI->SetActive(false); }

    /// From the garage into a race on the player's map level.
    void StartGame() override;

    /// Swaps the garage's interface for the race's camera, light and pages, and copies the player's
    /// level, car and currency into the race-side record. Starts no race.
    void LeaveGarage();

    /// Back to the garage, which gets the map level and what was earned or spent meanwhile.
    void EndGame();

    // These two lay a road and put a new car on it, without a hand-over.
    void StartNormal();
    void StartEndless();

    /// Brings the road's weather and begins the count-down.
    void StartContinue() { curRaceMode->StartContinue(); }

    /// Lays the road again from a little before that tile, with a new car.
    void Restart(int startGridIndex);

    /// Takes road, weather and pickups away. The car stays.
    void Stop();

    /// Null before the first race.
    RaceBase* GetCurRaceMode() const { return curRaceMode; }

    // Of the current mode's road; see MapCreatorBase.
    engine::Vec3 GetStartPos() const { return Road().GetStartPos(); }
    float GetStartLength() const { return Road().GetStartLength(); }
    float DefaultFinishLength() const { return Road().DefaultFinishLength; }
    float LevelTotalLength() const { return Road().AmountTotalLength; }
    engine::Vec3 GetNextAutoPoint(int index) const { return Road().GetNextAutoPoint(index); }

    /// The diamonds for winning the current map level.
    int GetLevelReward() const;

    /// Tells the level mode's speed model of a win or a crash. An endless run has none.
    void AdaptSpeed(bool won);

    /// Sends the analytics record of a level race. `status` is a Dorvel::RaceStatus.
    static void ReportRace(int status, int rank, int percentage);

    bool isEndless = false;
    bool IsPlaying = false;
    std::unique_ptr<GridMeshBuffer> gridBuffer;  ///< Null until loading is done.

    engine::Ref<engine::Node> cameraZelk;  ///< The race's camera.
    engine::Ref<engine::Node> Light;

    // The garage's interface camera, and the root of that interface: the UI module's, unless set.
    engine::Ref<engine::Node> CameraUI;
    engine::Ref<engine::Node> UI_merge;

    /// Chinese, English, French or Russian.
    engine::Language& CurLanguageType = RaceLink::CurLanguageType;
    int WinIndex = 0;  ///< Level races won since the launch.

private:
    void OnCreate() override;
    void OnUpdate() override;

    void loadMusic();
    void LoadDataDone();
    void DoStart();
    void dataMergeToRace();
    void dataRaceToMerge();
    MapCreatorBase& Road() const { return curRaceMode->MapCreator(); }

    std::unique_ptr<RaceEndless> endlessMode;
    std::unique_ptr<RaceNormal> normalMode;
    RaceBase* curRaceMode = nullptr;

    // The garage goes on earning during a race, so it is handed back only the difference to these.
    engine::Decimal m_MoneyBroughtIn;
    int m_DiamondsBroughtIn = 0;
};
