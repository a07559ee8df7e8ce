#pragma once

#include <map>

#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/data/ui_form_id.h"
#include "game/flow/base_procedure.h"

// Direct ways between the garage and the game scene, beside SwitchSceneProcedure. No procedure
// changes to them.

class LoadingForm;

/// Loads the game scene and its race behind the loading form, and goes on to LevelProcedure. A race
/// whose scene or assets cannot be loaded goes back to the garage.
class MenuToGameProcedure final : public BaseProcedure {
public:
    static constexpr int GAME_SCENE_ID = 2;

private:
    enum class LoadGameState { StartLoading, LoadingScene, LoadingGameRes, LoadingFinished };

    // The shares of the loading bar.
    static constexpr float LOAD_SCENE_RANGE = 0.5f;
    static constexpr float LOAD_SCENE_ASSET_RANGE = 0.5f;

    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    static void LoadGameRes();
    void LoadScene();
    void AddProgress(float share);

    void OnLoadSceneSuccess(const Bastrel::SceneMod::LoadSuccessEventArgs& e);
    void OnLoadSceneFailure(const Bastrel::SceneMod::LoadFailureEventArgs& e);
    void OnLoadSceneUpdate(const Bastrel::SceneMod::LoadUpdateEventArgs& e);
    void OnLoadSceneDependencyAsset(const Bastrel::SceneMod::LoadDependencyEventArgs& e);
    void OnOpenUIFormSuccess(const Bastrel::UIMod::OpenSuccessEventArgs& e);
    void OnOpenUIFormFailure(const Bastrel::UIMod::OpenFailureEventArgs& e);

    LoadGameState currentGameState = LoadGameState::StartLoading;
    std::string gameSceneName;
    engine::Ref<LoadingForm> loadingForm;
    int loadingFormRequest = Bastrel::UIMod::InvalidUIFormId;
    bool loadingFormFailed = false;  ///< Then the race goes on without one.
};

/// Shows the garage again, drops the race's assets, and goes on to MenuProcedure at the next tick.
class GameToMenuProcedure final : public BaseProcedure {
public:
    static constexpr int MENU_SCENE_ID = 1;

private:
    enum class LoadMenuState { StartLoading, LoadingScene, LoadingFinished };

    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    LoadMenuState currentMenuState = LoadMenuState::StartLoading;

    // These stay empty, since the garage's scene and its form are there all along.
    engine::Ref<LoadingForm> loadingForm;
    std::string menuSceneName;
    std::map<UIFormId, bool> preOpenFormIdsFlag;
};

/// Does nothing.
class GameToGameProcedure final : public BaseProcedure {};
