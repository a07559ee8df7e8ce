#pragma once

#include "game/legacy/car/base_car.h"
#include "game/legacy/game_race_data.h"
#include "game/legacy/stage/game_camera_manager.h"
#include "game/legacy/stage/game_music_manager.h"
#include "game/legacy/track/track_builders.h"

namespace GameElement {

class BaseAward;

/// Owns the race of a level scene. Cars, pieces and forms reach it through `Instance`.
class BaseGameManager : public engine::Component {
public:
    /// It stays in Play when the race is over: only the cars know that.
    enum class GameState { None, ReadGo, Play, Pause, End };

    static inline auto& Instance = engine::GameStatic<engine::Ref<BaseGameManager>>();
    /// The outcome of the last race. The result forms read it after its scene is gone.
    static inline bool& IfWin = engine::GameStatic<bool>(false);

    static void Describe(engine::TypeBuilder<BaseGameManager>& type);

    /// Builds the track and the cars. Once for each scene.
    virtual void LoadLevelByData(std::shared_ptr<GameRaceData> /*gameData*/) {}
    /// Gets the cars ready, and opens the start form, which counts down to StartGame.
    virtual void InitGame() {}
    virtual void StartGame() {}
    virtual void UpdateGame() {}
    /// Puts the cars back on the grid, where they wait for InitGame.
    virtual void ResetGame() {}
    /// Shows or hides the rivals, after IfMultiPlayer has changed.
    virtual void OnSetMultiPlayer() {}

    /// The player's rank from 1, and share of the track from 0 to 1; -1 while they are not known.
    virtual int GetPlayerOrder() const { return -1; }
    virtual float GetGamePercent() const { return -1; }

    /// The player finished in that place.
    virtual void OnGameWin(int /*order*/) {}
    /// The player crashed or fell, on or after the piece with the index `trackId`.
    virtual void OnGameLose(int /*trackId*/, int /*order*/) {}
    /// Awards are worth nothing.
    virtual void AddAward(const BaseAward& /*award*/) {}
    virtual void EnterTrack(const BaseTrack& track);

    bool IfAutoPlay = false;  ///< InitGame starts the race at once, without the start form.
    bool IfHeld = false;      ///< InitGame does neither: the debug panel starts this race.
    bool IfPlayMusic = true;
    bool IfMultiPlayer = true;  ///< The rivals take part.
    bool IfPlayVideo = false;   ///< The start form waits for its play button.
    bool IfTutorial = false;

    GameState CurrentState = GameState::None;
    int WinIndex = 0;  ///< How many cars have finished.
    engine::Ref<BaseCar> CarPlayer;

protected:
    void OnCreate() override { Instance = this; }

    engine::Ref<GameCameraManager> CameraManager;
    engine::Ref<GameMapManager> MapManager;  ///< Optional: its road replaces the level's.
    engine::Ref<GameMusicManager> MusicManager;
};

/// The scene's settings for a race between players. It runs no race.
class MultiGameManager final : public BaseGameManager {
public:
    static constexpr int MultiPlayerNum = 8;

    static void Describe(engine::TypeBuilder<MultiGameManager>& type);

    std::vector<engine::Ref<engine::Node>> MultiStartPos{MultiPlayerNum};
    std::vector<engine::Ref<BaseCar>> MultiCars{MultiPlayerNum};
    engine::Ref<engine::Node> CameraStartPos, TrackRoot;
};

}  // namespace GameElement
