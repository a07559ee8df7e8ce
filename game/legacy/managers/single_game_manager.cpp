/*
 * Drives a race from the grid to its result by way of CurrentState. InitGame readies the cars and
 * enters ReadGo, StartCars moves on to Play, and while that lasts UpdateGame steps the player, the
 * camera, the rivals and the map once a frame. Checkpoint events bring the ranking in m_Order up
 * to date. OnGameWin and OnGameLose save the progress and, outside a lost tutorial, leave the
 * scene after a short delay. ResetGame leads back to ReadGo and is followed by InitGame for
 * another run. LoadLevelByData must have filled currentGameData before any of these steps.
 */
#include "game/legacy/managers/single_game_manager.h"

#include "engine/base/describe.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/log.h"
#include "framework/resource/scene_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/player/prefs_utility.h"
#include "game/data/player/records.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/daily_tasks.h"
#include "game/garage/forms/ui_extension.h"
#include "platform/analytics/dorvel.h"

using namespace engine;
using Bastrel::Log;
using Bastrel::Mod;

namespace GameElement {
namespace {

using enum BaseGameManager::GameState;

constexpr float kSecondsToResult = 1;
constexpr int kFirstTrackWithResultForm = 4;  ///< Winning an earlier one leads to the daily tasks.
constexpr float kSlowRivalsLag = 0.1f, kFastRivalsLead = 0.2f;  ///< Units a second.

/// A winning streak makes the race faster, and a losing one slower.
float StreakFactor() {
    // Positive numbers count as wins and negative ones as losses: 3 gives 1.1, -2 gives 0.9, and
    // -1 to 2 leave the speed alone.
    const int wins = PrefsUtility::GetWinNum();
    return wins >= 3 ? 1.1f : wins <= -2 ? 0.9f : 1;
}

float SpeedOfTrack(int trackId) {
    const auto table = TableOf<Track_track>();
    // A track without a row of its own takes the one that Max returns.
    return (table[trackId] ? table[trackId] : table.Max())->Track_speed;
}

void Place(Component& thing, Vec3 position, Quat rotation) {
    thing.GetTransform().SetPosition(position);
    thing.GetTransform().SetRotation(rotation);
}

}  // namespace

ENGINE_TYPE(SingleGameManager, BaseGameManager, CarPlayerTrans, AICarTrans, BackMat, TrackMat1,
            TrackMat2, BorderMat, BackColors, TrackColors1, TrackColors2, BorderColor);

void SingleGameManager::OnEnable() {
    Mod::Event->Subscribe(this, &SingleGameManager::OnCarTutorial);
    Mod::Event->Subscribe(this, &SingleGameManager::OnCheckPointTrigger);
}

void SingleGameManager::OnDisable() {
    // The event module may already be gone when the scene is taken down.
    if (!Mod::Event) return;
    Mod::Event->Unsubscribe(this, &SingleGameManager::OnCarTutorial);
    Mod::Event->Unsubscribe(this, &SingleGameManager::OnCheckPointTrigger);
}

// Empty when IfMultiPlayer is off, which keeps the rivals out of the set-up, start, steps and
// reset without a check in each loop. The span looks into AICars, so it must not be kept across a
// change of that list.
std::span<const Ref<BaseCar>> SingleGameManager::Rivals() const {
    return std::span(AICars).first(IfMultiPlayer ? AICars.size() : 0);
}

// Before the start

void SingleGameManager::InitGame() {
    if (!currentGameData) return;
    Log::Info("[Corvane] game loading");
    IfWin = false;
    CarPlayer->InitCar();
    CarPlayer->SetShowLine(false);
    for (const auto& rival : Rivals()) {
        rival->GetNode().SetActive(true);
        rival->IfAutoPlay = true;
        rival->InitCar();
        rival->SetShowLine(false);
    }
    // Worked out anew for each run, since the streak may have changed with the last result.
    SetSpeeds();
    CameraManager->InitCamera(Camera::Main(), CarPlayer->GetNode(), TrackId());
    if (MapManager) MapManager->InitMap();

    // Has to come before StartGame, which lets the cars go from ReadGo only.
    CurrentState = ReadGo;
    // InitGame can run many times in one scene; without this the cars would be entered twice.
    m_Order.Clear();
    m_Order.Enter(*CarPlayer);
    for (const auto& rival : AICars) m_Order.Enter(*rival);

    if (IfAutoPlay)
        StartGame();
    else if (!IfHeld)
        // Shown on the first track too: its count-down starts the race, and it bears the hints.
        UIExtension::OpenUIForm(UIFormId::StartGameForm);
}

// The first half of the rivals is a little slower than the player, the one in the middle equal,
// the rest faster. With four rivals half is 2: cars 0 and 1 get -0.1, car 2 the same speed and car
// 3 +0.2. With two, car 0 is slower and car 1 equal.
void SingleGameManager::SetSpeeds() {
    const float speed = StreakFactor() * SpeedOfTrack(TrackId()) * CarPlayer->SpeedScaler;
    CarPlayer->SpeedForward = speed;
    const size_t half = AICars.size() / 2;
    for (size_t i = 0; i < AICars.size(); ++i)
        AICars[i]->SpeedForward = speed + (i < half   ? -kSlowRivalsLag
                                           : i > half ? kFastRivalsLead
                                                      : 0);
}

void SingleGameManager::StartGame() {
    if (!currentGameData) return;
    Log::Info("[Corvane] game start");
    Report(Dorvel::kRaceStarted, 0, 0);
    // If the key A has already started the race, a later call from the count-down does not start
    // the cars again.
    if (CurrentState == ReadGo) StartCars(IfPlayMusic && !IfTutorial);
}

void SingleGameManager::StartCars(bool withMusic) {
    if (withMusic) MusicManager->PlaySoundByLevelId(TrackId());
    CarPlayer->StartCar();
    for (const auto& rival : Rivals()) rival->StartCar();
    CurrentState = Play;
}

void SingleGameManager::ResetGame() {
    if (!currentGameData) return;
    // Drops a pending change to a result form or a pending slow reset, which would otherwise break
    // into the new run.
    CancelAllCalls();
    CurrentState = ReadGo;
    CurrentTutorialStep = TutorialStep::None;
    WinIndex = 0;
    m_Order.Clear();

    CarPlayer->ResetCar();
    Place(*CarPlayer, CarPlayerTrans->transform.Position(), CarPlayerTrans->transform.Rotation());
    for (size_t slot = 0; const auto& rival : Rivals()) {
        rival->ResetCar();
        Place(*rival, AICarTrans.at(slot++)->transform.Position(), kNoRotation);
    }
    CameraManager->ResetCamera();
    Place(*CameraManager, CamStartPos, CamStartRot);
}

void SingleGameManager::SlowResetGame() {
    CallLater(kSecondsToResult, [this] {
        ResetGame();
        InitGame();
    });
}

void SingleGameManager::OnSetMultiPlayer() {
    // Goes through AICars, not Rivals(), which is empty in the very case where the cars have to be
    // hidden.
    for (const auto& rival : AICars) rival->GetNode().SetActive(IfMultiPlayer);
}

// The race

void SingleGameManager::UpdateGame() {
    if (CurrentState == None) return;
    if (Input::KeyWentDown(Key::A)) {
        if (CurrentState == ReadGo)
            StartCars(IfPlayMusic);
        else
            CurrentState = CurrentState == Play ? Pause : Play;
    }
    if (Input::KeyWentDown(Key::Escape)) {
        // Only a form that opens anew counts down again.
        UIExtension::CloseUIForm(UIFormId::StartGameForm);
        ResetGame();
        InitGame();
        // With IfAutoPlay, InitGame has just gone on to Play; this makes the race wait again.
        CurrentState = ReadGo;
    } else if (CurrentState == Play) {
        StepRace();
    }
}

void SingleGameManager::UpdateTutorial() {
    // Only BeginTurn waits, and only while the pointer is up. As StepRace is then skipped as a
    // whole, the rivals and the camera stand still along with the player.
    const bool waits = CurrentTutorialStep == TutorialStep::BeginTurn && !Input::PointerHeld();
    if (CurrentState == Play && !waits) StepRace();
}

void SingleGameManager::StepRace() {
    CarPlayer->UpdateCar();
    // After the player's step, so that the camera follows the position of this frame and not of
    // the last.
    CameraManager->FollowTarget();
    for (const auto& rival : Rivals()) rival->UpdateCar();
    if (MapManager) MapManager->UpdateMap();
}

void SingleGameManager::OnCheckPointTrigger(const CheckPointInvokeEventArgs& e) {
    // Stored before the sort, so that the ranking runs with this car's new checkpoint in place.
    e.CarElement->CheckData = e.CheckData;
    m_Order.Update();
}

void SingleGameManager::OnCarTutorial(const CarTutorialEventArgs& e) {
    // An event without a step leaves the current one standing; it is cleared by loading and by
    // ResetGame.
    if (e.CurrentStep != TutorialStep::None) CurrentTutorialStep = e.CurrentStep;
}

float SingleGameManager::GetGamePercent() const {
    if (!CarPlayer) return -1;
    return CarPlayer->CheckData.GetGamePercent(CarPlayer->GetTransform().Position());
}

// The end

void SingleGameManager::OnGameWin(int order) {
    Log::Info("[Corvane] game end (win)");
    // Winning track 5 makes 6 the current one, with its count of failures at 0.
    PrefsUtility::SetCurrentTrackId(TrackId() + 1);
    PrefsUtility::SetCurrentTrackDieTimes(0);
    PrefsUtility::SetWinNum(true);
    PrefsUtility::SetDailyPlayGame();
    if (order <= 1) PrefsUtility::SetDailyWinGame();
    Report(Dorvel::kRaceWon, order, 100);

    CameraManager->OnGameWin();
    IfWin = true;
    // The choice of form rests on the track that was won, copied here. A ResetGame before the call
    // is due cancels it.
    CallLater(kSecondsToResult, [this, track = TrackId()] {
        if (track < kFirstTrackWithResultForm)
            ChangeToTask();
        else
            ChangeToMenu();
    });
}

void SingleGameManager::OnGameLose(int trackId, int order) {
    Log::Info("[Corvane] game end (lose)");
    PrefsUtility::SetWinNum(false);
    // Must be read before SetCurrentTrackId below overwrites it. With track 7 saved and 2
    // failures, losing 7 again gives 3, while losing track 8 starts over at 1.
    const bool again = PrefsUtility::GetCurrentTrackId() == TrackId();
    PrefsUtility::SetCurrentTrackDieTimes(again ? PrefsUtility::GetCurrentTrackDieTimes() + 1 : 1);
    PrefsUtility::SetCurrentTrackId(TrackId());

    // A lost tutorial goes straight into another run, with no report of the loss and no result
    // form.
    if (IfTutorial) {
        ResetGame();
        InitGame();
        return StartGame();
    }
    // Multiplied before the division, which would otherwise cut the share down to 0: piece 7 of 20
    // gives 35. The total is 0 when the map manager supplies the road.
    Report(Dorvel::kRaceLost, order, totalTrackNum == 0 ? 0 : trackId * 100 / totalTrackNum);
    MusicManager->StopMusic();
    IfWin = false;
    CallLater(kSecondsToResult, [this] { ChangeToMenu(); });
}

void SingleGameManager::Report(int raceStatus, int raceRank, int percentage) const {
    const GameRaceData& race = *currentGameData;
    Dorvel::Report_corvane_games_level(race.TrackId, race.PlayerId, raceStatus, raceRank,
                                       percentage, static_cast<int>(race.AiCarIds.size()),
                                       race.GetAICarIds());
}

void SingleGameManager::LeaveFor(UIFormId form) {
    UIExtension::CloseUIForm(UIFormId::StartGameForm);
    // This unloads the scene that holds this manager, so the lines after it use nothing of its own
    // but `form`.
    Mod::Scene->UnloadScene(AssetUtility::GetSceneAsset(GetNode().GetScene()->name));
    if (Scene* garage = Scene::Find("Menu")) garage->MakeActive();
    UIExtension::OpenUIForm(form);
}

bool SingleGameManager::CheckDailyTask() {
    DailyTaskInfo info = PrefsUtility::GetDailyTaskInfo();
    // Only a later day is a new one: a clock set back must not wipe a day's progress and claims.
    if (DailyTasks::BeginNewDay(info)) return true;
    return !(info.IfPlayFinish && info.IfCombineFinish && info.IfWinFinish && info.IfTotalFinish);
}

}  // namespace GameElement
