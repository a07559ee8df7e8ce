/*
 * Takes the game from one scene to another in stages, which events and ticks move on. Entry opens
 * the loading form if wanted, and starts or drops the race's assets; the scene loads once that
 * form has opened or failed. The garage then waits for its main form and the DataLoaded signal, a
 * level for its race's assets. Both end in LoadingFinished, from which the tick changes to the
 * target's procedure.
 */
#include "game/flow/switch_scene_procedure.h"

#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/host/application.h"
#include "framework/core/core_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/links.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/rows.h"
#include "game/flow/level_procedure.h"
#include "game/flow/menu_procedure.h"
#include "game/flow/race_assets.h"
#include "game/garage/forms/loading_form.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/guide_manager.h"
#include "game/garage/merge_master.h"

using namespace Bastrel;
using enum SwitchSceneProcedure::SwitchSceneStage;

ENGINE_TYPE(SwitchSceneProcedure, BaseProcedure);

void SwitchSceneProcedure::OnInit(Machine&) {
    // Connected at init rather than at entry, so a signal that comes before the tick waits for it
    // still counts. The flag stays raised for later switches.
    RaceLink::DataLoaded.Connect(this, [this] { _raceIsReady = true; });
}

void SwitchSceneProcedure::OnEnter(Machine& fsm) {
    using Self = SwitchSceneProcedure;
    Listen(&Self::OnLoadSceneSuccess, &Self::OnLoadSceneFailure, &Self::OnLoadSceneUpdate,
           &Self::OnLoadSceneDependencyAsset, &Self::OnOpenUIFormSuccess,
           &Self::OnOpenUIFormFailure, &Self::OnOpenUIFormUpdate);
    engine::Scene::Loaded().at(Mod::ModLevelId)->MakeActive();
    _stage = StartLoading;
    _loadingFormRequest = UIMod::InvalidUIFormId;
    if (_needLoading)
        _loadingFormRequest = UIExtension::OpenUIForm(UIFormId::LoadingForm, AsUserData());
    _loadProgressOffset = 0;
    // The first event of each kind starts a new slice of the bar, so both flags are raised again
    // for each switch.
    _firstLoadSceneDependencyAsset = _firstLoadSceneUpdate = true;
    Mod::Core->ResetToNormalSpeed();

    // NextSceneId must be set before this state is entered, as its value is read without a check.
    _switchToSceneId = *fsm.GetData<VarInt>(NextSceneId);
    const auto* scene = TableOf<Scenes_sceneTable>()[_switchToSceneId];
    // An empty name marks a missing row: the loading form's handlers see it and load no scene.
    _switchToSceneName = scene ? scene->SceneName : "";
    if (!scene) return Log::Error("Can not load scene '{0}' from data table.", _switchToSceneId);

    if (IsToMenu()) {
        _loadSceneTimeSlice = 0.3f;
        _loadSceneDependencyAssetTimeSlice = 0.4f;
        _loadUIFormTimeSlice = 0.3f;
        // Empty at the first switch to the garage, when there is no main form yet to bring back.
        if (_menuForm) ReturnToGarage();
        RaceAssets::UnLoadGameResource();
    } else {
        // A level's shares come to 0.7: it opens no main form, and waiting for the race's assets
        // does not move the bar.
        _loadSceneTimeSlice = 0.2f;
        _loadSceneDependencyAssetTimeSlice = 0.5f;
        _loadUIFormTimeSlice = 0;
        RaceAssets::LoadGameResource();
    }
    // With a loading form, the scene waits until that is open.
    if (!std::exchange(_needLoading, true)) LoadScene();
}

void SwitchSceneProcedure::OnTick(Machine& fsm, float, float) {
    switch (_stage) {
        case StartLoading:
        case LoadingScene: break;
        case LoadingUIResources:
            // A main form kept from an earlier switch passes this stage at once.
            if (_menuForm) OnPreOpenFormsFinished();
            break;
        case LoadingZelk:
            if (_raceIsReady) _stage = LoadingFinished;
            break;
        case LoadingGameResources:
            // Failures are looked at first: a failed asset never counts as loaded, so the wait
            // below would not end.
            if (RaceAssets::GiveUpOnFailure(_switchToSceneName)) {
                // Entry has set this back to true, so it is cleared again for the switch back.
                _needLoading = false;
                return SwitchToScene(fsm, MenuSceneId);
            }
            if (!RaceAssets::AreLoaded()) break;
            _stage = LoadingFinished;
            if (auto* scene = engine::Scene::Find(_switchToSceneName)) scene->MakeActive();
            break;
        case LoadingFinished:
            return IsToMenu() ? ChangeState<MenuProcedure>(fsm) : ChangeState<LevelProcedure>(fsm);
    }
}

void SwitchSceneProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    if (_loadingForm && !isShutdown) _loadingForm->Close();
    // Without the reference, Progress reads 0 and SetProgress does nothing until another loading
    // form opens.
    _loadingForm = nullptr;
    BaseProcedure::OnLeave(fsm, isShutdown);
}

void SwitchSceneProcedure::ReturnToGarage() {
    _menuForm->GetNode().SetActive(true);
    GuideManager& guide = *MergeMaster::instance->m_GuideManager;
    if (guide.NeedGuide() && !PlayerDataModule::Get().NeedForceGame()) guide.Guide();
}

void SwitchSceneProcedure::LoadScene() {
    const std::string assetName = AssetUtility::GetSceneAsset(_switchToSceneName);
    // A scene still loaded, such as the garage hidden behind a level, is not loaded again and so
    // brings no success event. The waiting stages are skipped.
    _stage = Mod::Scene->IsLoaded(assetName) ? LoadingFinished : LoadingScene;
    if (_stage == LoadingScene) Mod::Scene->LoadScene(assetName, AsUserData());
}

void SwitchSceneProcedure::PreLoadUIResources() {
    _stage = LoadingUIResources;
    _menuFormRequest = UIExtension::OpenUIForm(UIFormId::MenuForm, AsUserData());
    BeginSlice();
}

float SwitchSceneProcedure::Progress() const { return _loadingForm ? _loadingForm->Progress : 0; }

void SwitchSceneProcedure::SetProgress(float progress) {
    if (_loadingForm) _loadingForm->SetProgress(progress);
}

void SwitchSceneProcedure::OnLoadSceneSuccess(const SceneMod::LoadSuccessEventArgs& e) {
    // Other scene loads raise the same event, such as the garage's development scene; only those
    // begun with this procedure's user data count.
    if (!IsMine(e.UserData)) return;
    if (IsToMenu())
        PreLoadUIResources();
    else
        PreLoadGameResources();
}

void SwitchSceneProcedure::OnLoadSceneFailure(const SceneMod::LoadFailureEventArgs& e) {
    if (!IsMine(e.UserData)) return;
    // The end of the game names the scene and the failure.
    if (IsToMenu()) return CannotShowTheGarage(e.AssetName, e.Message);
    // Counted as a failed asset, the missing scene makes GiveUpOnFailure in the tick start the way
    // back to the garage.
    RaceAssets::FailScene(e.AssetName, e.Message);
    _stage = LoadingGameResources;
}

void SwitchSceneProcedure::OnLoadSceneUpdate(const SceneMod::LoadUpdateEventArgs& e) {
    if (!IsMine(e.UserData)) return;
    // The slice starts where the bar stands. With the bar at 0.5 at the first update, a later
    // e.Progress of 0.5 toward a level gives 0.5 + 0.5 * 0.2 = 0.6.
    if (std::exchange(_firstLoadSceneUpdate, false)) BeginSlice();
    SetProgress(_loadProgressOffset + e.Progress * _loadSceneTimeSlice);
}

void SwitchSceneProcedure::OnLoadSceneDependencyAsset(const SceneMod::LoadDependencyEventArgs& e) {
    if (std::exchange(_firstLoadSceneDependencyAsset, false)) BeginSlice();
    // The share is multiplied first, which keeps the division in floating point: 0.5 * 1 / 4 gives
    // 0.125.
    if (IsMine(e.UserData))
        SetProgress(_loadProgressOffset +
                    _loadSceneDependencyAssetTimeSlice * e.LoadedCount / e.TotalCount);
}

void SwitchSceneProcedure::OnOpenUIFormSuccess(const UIMod::OpenSuccessEventArgs& e) {
    if (!e.UIForm) return;
    const UIFormId id = UIExtension::GetUIFormId(*e.UIForm);
    if (id == UIFormId::LoadingForm) {
        // Null if the form's logic is of another type; the scene then loads without a moving bar.
        _loadingForm = dynamic_cast<LoadingForm*>(e.UIForm->Logic.Get());
        SetProgress(0);
        if (!_switchToSceneName.empty()) LoadScene();
    } else if (id == UIFormId::MenuForm) {
        _menuForm = e.UIForm->Logic;
        _loadProgressOffset = Progress() + _loadSceneDependencyAssetTimeSlice;
        SetProgress(_loadProgressOffset);
    }
}

void SwitchSceneProcedure::OnOpenUIFormFailure(const UIMod::OpenFailureEventArgs& e) {
    // The interface has warned of it.
    if (!IsMine(e.UserData)) return;
    // The request ids kept at opening tell the two forms apart. Only the main form's failure is
    // fatal.
    if (e.UIFormId == _loadingFormRequest && !_switchToSceneName.empty())
        LoadScene();
    else if (e.UIFormId == _menuFormRequest)
        CannotShowTheGarage(e.AssetName, e.Message);
}

void SwitchSceneProcedure::CannotShowTheGarage(std::string_view assetName,
                                               std::string_view message) {
    engine::Application::Fail(
        engine::Format("The game cannot start. The garage cannot be shown without '{0}': {1}",
                       assetName, message));
}

void SwitchSceneProcedure::OnOpenUIFormUpdate(const UIMod::OpenUpdateEventArgs& e) {
    // Other forms opened meanwhile do not move the bar. From an offset of 0.7, a half-opened main
    // form gives 0.7 + 0.5 * 0.3 = 0.85.
    if (IsMine(e.UserData) && e.UIFormId == _menuFormRequest)
        SetProgress(_loadProgressOffset + e.Progress * _loadUIFormTimeSlice);
}
