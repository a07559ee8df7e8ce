/*
 * Drives a test panel that picks a level scene, sets race options and starts or resets a race by
 * hand. Button messages arrive in OnMessage, which changes a field here and leaves the labels to
 * RefreshUI; ApplyOptions then copies the fields to the race manager, the player's car and the
 * camera. Levels are swapped by the LoadLevel routine, with m_Loading keeping out a second swap
 * and a start in the middle of one. The settings buttons and the reset button take turns, and
 * which is showing tells whether options take effect at once.
 */
#include "game/legacy/gm_controller.h"

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/links.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/garage/forms/ui_extension.h"
#include "game/legacy/managers/base_game_manager.h"

using namespace engine;
using namespace GameElement;
using Bastrel::Mod;

namespace {

constexpr int kViewCount = 3;

// Each message flips the option beside it, so a new switch needs a row here and a label in
// RefreshUI.
constexpr struct {
    std::string_view message;
    bool GMController::*option;
} kToggles[] = {{"OnClickMusic", &GMController::IfMusicOn},
                {"OnClickLine", &GMController::IfShowLine},
                {"OnClickMulti", &GMController::IfMultiPlayer},
                {"OnClickAutoPlay", &GMController::IfAutoPlay}};

constexpr struct {
    std::string_view message;
    const char* scene;
} kLevels[] = {{"OnClickLevelEasy", "Fengtian86"},  {"OnClickLevelNormal", "HomeCar"},
               {"OnClickLevelBattle", "Truck"},     {"OnClickLevelHard", "SportsCar"},
               {"OnClickLevelCool", "F1"},          {"OnClickLevelVip", "BatMobile"},
               {"OnClickEndless", "HomeCarEndless"}};

void Unload(const std::string& scene) {
    const std::string asset = AssetUtility::GetSceneAsset(scene);
    if (Mod::Scene->IsLoaded(asset)) Mod::Scene->UnloadScene(asset);
}

}  // namespace

ENGINE_TYPE(GMController, Component, IfMusicOn, CameraView, IfShowLine, IfMultiPlayer, IfAutoPlay,
            CurrentScene, MusicTxt, CameraTxt, LineTxt, MultiTxt, AutoPlayTxt, SettingBtns,
            ResetBtn);

void GMController::OnStart() {
    Application::targetFrameRate = 60;
    // Drawn with the forms, it lies below the result of a race.
    GetNode().Require<Canvas>().SetCamera(Mod::UI->UICamera());
    RaceLink::BackToMenu.Connect(this, &GMController::Leave);
    // A race without its assets is given up, and the panel goes with it.
    const auto assets = DataModuleManager::Instance().GetDataModule<PlayerAssetsDataModule>(
        DataNames::PlayerAssets);
    const GameRaceData* race = assets ? assets->GameDataToLoad.get() : nullptr;
    // The panel's own scene may already be on its way out, and a level loaded now would be left
    // behind.
    const bool isLeaving =
        Mod::Scene->IsUnloading(AssetUtility::GetSceneAsset(GetNode().GetScene()->name));
    if (!isLeaving && !(race && race->HasFailed())) StartRoutine(LoadLevel(CurrentScene));
}

bool GMController::OnMessage(std::string_view method, std::string_view) {
    const auto* toggle = std::ranges::find(kToggles, method, [](auto& t) { return t.message; });
    const auto* level = std::ranges::find(kLevels, method, [](auto& l) { return l.message; });
    if (toggle != std::end(kToggles)) {
        this->*toggle->option = !(this->*toggle->option);
        StartRoutine(RefreshUI());
    } else if (level != std::end(kLevels)) {
        // A click during a load is dropped, though still reported as handled.
        if (!m_Loading) StartRoutine(LoadLevel(level->scene));
    } else if (method == "OnClickCamera") {
        // Runs 0, 1, 2 and back to 0; the label shows one more.
        CameraView = (CameraView + 1) % kViewCount;
        StartRoutine(RefreshUI());
    } else if (method == "OnClickPlay") {
        OnClickPlay();
    } else if (method == "OnClickReset") {
        OnClickReset();
    } else {
        return false;
    }
    return true;
}

void GMController::OnClickPlay() {
    BaseGameManager* manager = BaseGameManager::Instance;
    if (m_Loading || !manager || !manager->CarPlayer) return;
    ApplyOptions();
    // This flag is the manager's own, apart from the one on the car that ApplyOptions has just set
    // from the panel.
    manager->IfAutoPlay = manager->IfHeld = false;
    manager->InitGame();
    manager->StartGame();
    ShowSettings(false);
}

void GMController::OnClickReset() {
    // Closing the form stops its count-down, which could otherwise start the race behind the
    // settings.
    UIExtension::CloseUIForm(UIFormId::StartGameForm);
    if (BaseGameManager* manager = BaseGameManager::Instance) {
        // Stays set until OnClickPlay clears it.
        manager->IfHeld = true;
        manager->ResetGame();
        GameMusicManager::Instance->StopMusic();
    }
    ShowSettings(true);
    StartRoutine(RefreshUI());
}

void GMController::Leave() {
    // The level goes first, then the scene that holds this panel.
    Unload(CurrentScene);
    Unload(GetNode().GetScene()->name);
}

// Takes the name by value, since OnStart passes CurrentScene itself, and the routine needs its own
// copy across the waits.
Routine GMController::LoadLevel(std::string scene) {
    m_Loading = true;
    // Picking the current level again also unloads it first, so it comes back fresh. The wait
    // below lets that finish before the same asset is loaded.
    Unload(std::exchange(CurrentScene, scene));
    while (!Mod::Scene->UnloadingAssetNames().empty()) co_await NextFrame();

    const std::string asset = AssetUtility::GetSceneAsset(scene);
    Mod::Scene->LoadScene(asset);
    while (Mod::Scene->IsLoading(asset)) co_await NextFrame();
    // Cleared before the labels are refreshed, so the buttons work again during that short delay.
    m_Loading = false;
    co_await RefreshUI();
}

Routine GMController::RefreshUI() {
    // The options are read after the delay, so when clicks overlap, each refresh writes the latest
    // values.
    co_await Seconds(0.1f);
    MusicTxt->text = IfMusicOn ? "音乐开" : "音乐关";
    CameraTxt->text = "视角" + std::to_string(CameraView + 1);
    LineTxt->text = IfShowLine ? "线显示" : "线隐藏";
    MultiTxt->text = IfMultiPlayer ? "多人" : "单人";
    AutoPlayTxt->text = IfAutoPlay ? "自动跑" : "手动跑";
    // A hidden reset button means the settings are showing. While a race runs, a change only
    // reaches the labels here, and the next OnClickPlay applies it.
    if (!ResetBtn->IsActive()) ApplyOptions();
}

void GMController::ApplyOptions() const {
    BaseGameManager* manager = BaseGameManager::Instance;
    if (!manager) return;
    manager->IfPlayMusic = IfMusicOn;
    manager->IfMultiPlayer = IfMultiPlayer;
    if (manager->CarPlayer) manager->CarPlayer->IfAutoPlay = IfAutoPlay;
    // Called after IfMultiPlayer is set, so that it finds the new value.
    manager->OnSetMultiPlayer();
    if (GameCameraManager::Instance) GameCameraManager::Instance->SetViewByIndex(CameraView);
}

void GMController::ShowSettings(bool shown) {
    for (const auto& button : SettingBtns) button->SetActive(shown);
    ResetBtn->SetActive(!shown);
}
