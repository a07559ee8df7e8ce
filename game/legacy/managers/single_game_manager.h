#pragma once

#include "engine/render/material.h"
#include "game/data/ui_form_id.h"
#include "game/legacy/managers/base_game_manager.h"
#include "game/legacy/managers/race_order.h"
#include "game/legacy/race_events.h"

namespace GameElement {

/// Runs the race that PlayerAssetsDataModule::GameDataToLoad holds, as soon as its assets are in,
/// and afterwards swaps its scene for a result form. Without such a race, or with an asset missing,
/// it logs an error and stays in GameState::None, where it does nothing.
///
/// The key A starts, pauses and resumes; Escape begins again.
class SingleGameManager final : public BaseGameManager {
public:
    static void Describe(engine::TypeBuilder<SingleGameManager>& type);

    void LoadLevelByData(std::shared_ptr<GameRaceData> gameData) override;
    void InitGame() override;
    void StartGame() override;
    void UpdateGame() override;
    void ResetGame() override;
    void OnSetMultiPlayer() override;
    int GetPlayerOrder() const override { return m_Order.RankOf(CarPlayer); }
    float GetGamePercent() const override;
    void OnGameWin(int order) override;
    void OnGameLose(int trackId, int order) override;

    /// A step of the race that stands still before a turn until the screen is held.
    void UpdateTutorial();
    /// Begins again after a moment.
    void SlowResetGame();
    /// Whether any of today's tasks is still to be claimed. Begins a new day when one is due.
    static bool CheckDailyTask();

    std::vector<engine::Ref<BaseCar>> AICars;
    TutorialStep CurrentTutorialStep = TutorialStep::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(LoadPreparedRace()); }
    void OnUpdate() override { UpdateGame(); }
    void OnCheckPointTrigger(const CheckPointInvokeEventArgs& e);
    void OnCarTutorial(const CarTutorialEventArgs& e);

    // Setting the scene: level_loading.cpp.
    engine::Routine LoadPreparedRace();
    void PaintTrack() const;
    void LoadTrack();
    void LoadRivals();
    BaseCar& LoadCar(const std::string& path, const engine::Node& slot);

    int TrackId() const { return currentGameData->TrackId; }
    /// Those that take part.
    std::span<const engine::Ref<BaseCar>> Rivals() const;
    void SetSpeeds();
    void StartCars(bool withMusic);
    void StepRace();
    void Report(int raceStatus, int raceRank, int percentage) const;
    void ChangeToMenu() { LeaveFor(UIFormId::GameResultForm); }
    void ChangeToTask() { LeaveFor(UIFormId::DailyTaskForm); }
    void LeaveFor(UIFormId form);

    engine::Ref<engine::Node> CarPlayerTrans;  ///< The places on the grid.
    std::vector<engine::Ref<engine::Node>> AICarTrans;
    /// Each takes the first colour of its list, if there is one.
    std::shared_ptr<engine::Material> BackMat, TrackMat1, TrackMat2, BorderMat;
    std::vector<engine::Color> BackColors, TrackColors1, TrackColors2, BorderColor;

    std::shared_ptr<GameRaceData> currentGameData;  ///< Null unless it has loaded.
    int totalTrackNum = 0;
    engine::Vec3 CamStartPos{};
    engine::Quat CamStartRot = engine::kNoRotation;
    RaceOrder m_Order;
};

}  // namespace GameElement
