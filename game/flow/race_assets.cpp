/*
 * Loads and gives back the assets of one race, whose state lives in a shared GameRaceData. The
 * load callbacks fill its dictionaries of assets and failures, which AreLoaded and GiveUpOnFailure
 * are then polled for. A new load first unloads the previous race and puts a new object in its
 * place.
 */
#include "game/flow/race_assets.h"

#include "framework/core/log.h"
#include "framework/resource/resource_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/links.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/legacy/game_race_data.h"

using namespace Bastrel;

void RaceAssets::LoadGameResource() {
    UnLoadGameResource();
    const auto race = PlayerAssetsDataModule::Get().GameDataToLoad =
        std::make_shared<GameRaceData>();
    const auto& player = PlayerDataModule::Get();
    // Levels past the last track stay on it. If kTrackCount were 10, level 12 would become 10 and
    // go to SetData as 9, since both numbers are passed less one.
    const int level = std::min(player.GameLevel(), GameRaceData::kTrackCount);
    race->SetData(player.CarLevelSelected() - 1, level - 1);

    const AssetLoadCallbacks callbacks{
        .Success =
            [race](const std::string& path, const AssetPtr& asset, float, const std::any&) {
                // The callback holds its own race, which no longer matches once another has
                // replaced it or it was unloaded. The late asset then goes straight back, as no
                // later unload would find it.
                if (race != PlayerAssetsDataModule::Get().GameDataToLoad)
                    return Mod::Resource->UnloadAsset(asset);
                race->AssetDic[path] = asset;
                race->LoadDic[path] = true;
            },
        .Failure =
            [race](const std::string& path, const std::string& message, const std::any&) {
                Log::Error("Can not load Load Car  from '{0}' with error message '{1}", path,
                           message);
                race->FailDic[path] = message;
            }};
    for (const auto& [path, isLoaded] : race->LoadDic) Mod::Resource->LoadAsset(path, callbacks);
}

void RaceAssets::FailScene(const std::string& assetName, const std::string& message) {
    Log::Error("Load scene '{0}' failure, error message '{1}'.", assetName, message);
    // Waiting on would keep the loading form up for good: a race without its scene ends as one
    // without its cars does.
    if (const auto& race = PlayerAssetsDataModule::Get().GameDataToLoad)
        race->FailDic[assetName] = message;
}

bool RaceAssets::AreLoaded() {
    const auto& race = PlayerAssetsDataModule::Get().GameDataToLoad;
    return race && race->IsLoaded();
}

bool RaceAssets::GiveUpOnFailure(const std::string& sceneName) {
    const auto& race = PlayerAssetsDataModule::Get().GameDataToLoad;
    // A scene that is still loading could not be taken away; a debug panel may be loading one.
    if (!race || !race->HasFailed() || !Mod::Scene->LoadingAssetNames().empty()) return false;
    std::string names;
    // Two failed paths a and b are listed as 'a', 'b'.
    for (const auto& [path, message] : race->FailDic)
        names += (names.empty() ? "'" : ", '") + path + "'";
    Log::Error("The race in '{0}' can not be run without {1}: back to the garage.", sceneName,
               names);
    // A level scene's debug panel takes its own scenes away.
    RaceLink::BackToMenu.Emit();
    const std::string asset = AssetUtility::GetSceneAsset(sceneName);
    // A scene that failed to load is not there to unload, and one already on its way out must not
    // be unloaded twice.
    if (Mod::Scene->IsLoaded(asset) && !Mod::Scene->IsUnloading(asset))
        Mod::Scene->UnloadScene(asset);
    return true;
}

void RaceAssets::UnLoadGameResource() {
    // GameDataToLoad is emptied before the assets go back, so loads still under way find their
    // race gone. A second call finds null and does nothing.
    const auto race = std::exchange(PlayerAssetsDataModule::Get().GameDataToLoad, nullptr);
    if (!race) return;
    for (const auto& [path, asset] : race->AssetDic) Mod::Resource->UnloadAsset(asset);
    race->AssetDic.clear();
    race->LoadDic.clear();
}
