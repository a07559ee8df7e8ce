/*
 * Event handlers record results and move the loading bar; the change to another procedure is made
 * only in OnTick, which reads those results. On the way to a race, OnEnter starts the loading
 * form, the race's assets and the scene together, and they may finish in any order. While the
 * scene loads, OnTick does not look at the assets, and it leaves only when the form has either
 * opened or failed. A failed scene or asset leads to GameToMenuProcedure, which does its work in
 * OnEnter and moves on at a tick.
 */
#include "game/flow/transition_procedures.h"

#include "engine/base/describe.h"
#include "framework/core/core_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"
#include "game/flow/level_procedure.h"
#include "game/flow/menu_procedure.h"
#include "game/flow/race_assets.h"
#include "game/garage/forms/loading_form.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/guide_manager.h"
#include "game/garage/merge_master.h"

using namespace Bastrel;

ENGINE_TYPE(MenuToGameProcedure, BaseProcedure);
ENGINE_TYPE(GameToMenuProcedure, BaseProcedure);
ENGINE_TYPE(GameToGameProcedure, BaseProcedure);

void MenuToGameProcedure::OnEnter(Machine&) {
    using Self = MenuToGameProcedure;
    // Listening starts before the form and the scene are asked for, so that an answer that comes
    // at once is not missed.
    Listen(&Self::OnLoadSceneSuccess, &Self::OnLoadSceneFailure, &Self::OnLoadSceneUpdate,
           &Self::OnLoadSceneDependencyAsset, &Self::OnOpenUIFormSuccess,
           &Self::OnOpenUIFormFailure);
    // Both are reset on entry: a failure or a finished state kept from an earlier race would let
    // OnTick leave before this one is ready.
    loadingFormFailed = false;
    currentGameState = LoadGameState::StartLoading;
    Mod::Core->ResetToNormalSpeed();

    const auto* scene = TableOf<Scenes_sceneTable>()[GAME_SCENE_ID];
    if (!scene) return Log::Error("Can not load scene '{0}' from data table.", GAME_SCENE_ID);
    gameSceneName = scene->SceneName;
    loadingFormRequest = UIExtension::OpenUIForm(UIFormId::LoadingForm, AsUserData());
    LoadGameRes();
    LoadScene();
}

void MenuToGameProcedure::OnTick(Machine& fsm, float, float) {
    // A loading form that opened after it had left would stay for good.
    if (currentGameState == LoadGameState::LoadingFinished && (loadingForm || loadingFormFailed))
        return ChangeState<LevelProcedure>(fsm);
    if (currentGameState != LoadGameState::LoadingGameRes) return;
    // A scene that failed comes through here too, since its handler moves the state on to
    // LoadingGameRes. The test stands before AreLoaded, so that a failed load does not keep the
    // procedure waiting.
    if (RaceAssets::GiveUpOnFailure(gameSceneName)) return ChangeState<GameToMenuProcedure>(fsm);
    if (!RaceAssets::AreLoaded()) return;
    // Moving the state on makes this step run once. The change to LevelProcedure comes at a later
    // tick at the earliest, when the test at the top passes.
    currentGameState = LoadGameState::LoadingFinished;
    if (auto* scene = engine::Scene::Find(gameSceneName)) scene->MakeActive();
}

void MenuToGameProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    if (loadingForm && !isShutdown) loadingForm->Close();
    // Dropped even on shutdown, so that a later entry waits for its own form and not for this one.
    loadingForm = nullptr;
    BaseProcedure::OnLeave(fsm, isShutdown);
}

void MenuToGameProcedure::LoadGameRes() { RaceAssets::LoadGameResource(); }

void MenuToGameProcedure::LoadScene() {
    const std::string assetName = AssetUtility::GetSceneAsset(gameSceneName);
    const bool isLoaded = Mod::Scene->IsLoaded(assetName);
    // Set before the load is asked for, so that a handler called from within LoadScene has the
    // last word on the state.
    currentGameState = isLoaded ? LoadGameState::LoadingFinished : LoadGameState::LoadingScene;
    if (!isLoaded) Mod::Scene->LoadScene(assetName, AsUserData());
}

void MenuToGameProcedure::AddProgress(float share) {
    // Progress that arrives before the form has opened is dropped.
    if (loadingForm) loadingForm->SetProgress(loadingForm->Progress + share);
}

void MenuToGameProcedure::OnLoadSceneSuccess(const SceneMod::LoadSuccessEventArgs& e) {
    if (IsMine(e.UserData)) currentGameState = LoadGameState::LoadingGameRes;
}

void MenuToGameProcedure::OnLoadSceneFailure(const SceneMod::LoadFailureEventArgs& e) {
    if (!IsMine(e.UserData)) return;
    RaceAssets::FailScene(e.AssetName, e.Message);
    // OnTick looks for failures only in this state; left in LoadingScene, the procedure would wait
    // forever.
    currentGameState = LoadGameState::LoadingGameRes;
}

void MenuToGameProcedure::OnLoadSceneUpdate(const SceneMod::LoadUpdateEventArgs& e) {
    if (IsMine(e.UserData)) AddProgress(e.Progress * LOAD_SCENE_RANGE);
}

void MenuToGameProcedure::OnLoadSceneDependencyAsset(const SceneMod::LoadDependencyEventArgs& e) {
    // The float is multiplied first, so whole-number counts are not divided as integers: 1 asset
    // of 4 gives 0.5 * 1 / 4 = 0.125, not 0.
    if (IsMine(e.UserData)) AddProgress(LOAD_SCENE_ASSET_RANGE * e.LoadedCount / e.TotalCount);
}

void MenuToGameProcedure::OnOpenUIFormSuccess(const UIMod::OpenSuccessEventArgs& e) {
    if (!e.UIForm || UIExtension::GetUIFormId(*e.UIForm) != UIFormId::LoadingForm) return;
    loadingForm = dynamic_cast<LoadingForm*>(e.UIForm->Logic.Get());
    loadingForm->SetProgress(0);
}

// The request number is compared as well, so that the failure of another form does not end the
// wait for this one.
void MenuToGameProcedure::OnOpenUIFormFailure(const UIMod::OpenFailureEventArgs& e) {
    // The interface has warned of it.
    if (IsMine(e.UserData) && e.UIFormId == loadingFormRequest) loadingFormFailed = true;
}

void GameToMenuProcedure::OnEnter(Machine&) {
    constexpr float kGuideDelay = 0.5f;
    currentMenuState = LoadMenuState::StartLoading;
    Mod::Core->ResetToNormalSpeed();
    if (CanvasForm* menu = UIExtension::GetUIForm(UIFormId::MenuForm))
        menu->GetNode().SetActive(true);
    if (GuideManager::State() != GuideState::None) {
        // While a guide is on, MergeMaster::instance must be set, as it is used unchecked.
        GuideManager& guide = *MergeMaster::instance->m_GuideManager;
        guide.StartRoutine(guide.UpdateGuide(kGuideDelay));
    }
    RaceAssets::UnLoadGameResource();
    currentMenuState = LoadMenuState::LoadingFinished;
}

void GameToMenuProcedure::OnTick(Machine& fsm, float, float) {
    if (currentMenuState == LoadMenuState::LoadingFinished) ChangeState<MenuProcedure>(fsm);
}

void GameToMenuProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    if (loadingForm && !isShutdown) loadingForm->Close();
    BaseProcedure::OnLeave(fsm, isShutdown);
}
