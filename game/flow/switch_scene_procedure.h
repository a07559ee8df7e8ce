#pragma once

#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/flow/base_procedure.h"

class LoadingForm;

/// Loads the scene of NextSceneId behind the loading form. The garage scene is ready when its main
/// form is open and its race manager has reported; a level scene when its race's assets have
/// loaded. Without its loading form the switch goes on unseen. A level scene that cannot be loaded
/// takes the player back to the garage, and a garage that cannot be shown ends the game.
class SwitchSceneProcedure final : public BaseProcedure {
public:
    enum class SwitchSceneStage {
        StartLoading,
        LoadingScene,
        LoadingUIResources,
        LoadingGameResources,
        LoadingZelk,  ///< Waiting for the race manager.
        LoadingFinished,
    };

    SwitchSceneStage Stage() const { return _stage; }

    // The switch goes on to wait for the race's assets, or for the race manager.
    void PreLoadGameResources() { _stage = SwitchSceneStage::LoadingGameResources; }
    void OnPreOpenFormsFinished() { _stage = SwitchSceneStage::LoadingZelk; }

    /// Cleared, the next switch shows no loading form.
    bool _needLoading = true;

private:
    using SceneMod = Bastrel::SceneMod;
    using UIMod = Bastrel::UIMod;

    void OnInit(Machine& fsm) override;
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    bool IsToMenu() const { return _switchToSceneId == MenuSceneId; }
    void ReturnToGarage();
    void LoadScene();
    void PreLoadUIResources();
    /// Ends the game, which has nothing to show without its garage.
    static void CannotShowTheGarage(std::string_view assetName, std::string_view message);

    float Progress() const;
    void SetProgress(float progress);
    /// The next slice of the bar begins where it stands now.
    void BeginSlice() { _loadProgressOffset = Progress(); }

    void OnLoadSceneSuccess(const SceneMod::LoadSuccessEventArgs& e);
    void OnLoadSceneFailure(const SceneMod::LoadFailureEventArgs& e);
    void OnLoadSceneUpdate(const SceneMod::LoadUpdateEventArgs& e);
    void OnLoadSceneDependencyAsset(const SceneMod::LoadDependencyEventArgs& e);
    void OnOpenUIFormSuccess(const UIMod::OpenSuccessEventArgs& e);
    void OnOpenUIFormFailure(const UIMod::OpenFailureEventArgs& e);
    void OnOpenUIFormUpdate(const UIMod::OpenUpdateEventArgs& e);

    int _switchToSceneId = 0;
    std::string _switchToSceneName;
    SwitchSceneStage _stage = SwitchSceneStage::StartLoading;
    bool _raceIsReady = false;

    engine::Ref<LoadingForm> _loadingForm;
    engine::Ref<Bastrel::UIFormLogic> _menuForm;  ///< Kept for later switches.
    int _loadingFormRequest = UIMod::InvalidUIFormId;
    int _menuFormRequest = UIMod::InvalidUIFormId;

    // The shares of the loading bar.
    float _loadSceneTimeSlice = 0;
    float _loadSceneDependencyAssetTimeSlice = 0;
    float _loadUIFormTimeSlice = 0;

    float _loadProgressOffset = 0;
    bool _firstLoadSceneDependencyAsset = false;
    bool _firstLoadSceneUpdate = false;
};
