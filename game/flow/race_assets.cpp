#include "game/flow/race_assets.h"

#include "framework/core/log.h"
#include "framework/resource/resource_mod.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/legacy/game_race_data.h"

using namespace Bastrel;

void RaceAssets::LoadGameResource() {
    UnLoadGameResource();
    const auto race = PlayerAssetsDataModule::Get().GameDataToLoad =
        std::make_shared<GameRaceData>();
    const auto& player = PlayerDataModule::Get();
    const int level = std::min(player.GameLevel(), GameRaceData::kTrackCount);
    race->SetData(player.CarLevelSelected() - 1, level - 1);

    const AssetLoadCallbacks callbacks{
        .Success =
            [race](const std::string& path, const AssetPtr& asset, float, const std::any&) {
                if (race != PlayerAssetsDataModule::Get().GameDataToLoad)
                    return Mod::Resource->UnloadAsset(asset);
                race->AssetDic[path] = asset;
                race->LoadDic[path] = true;
            },
        .Failure =
            [](const std::string& path, const std::string& message, const std::any&) {
                Log::Error("Can not load Load Car  from '{0}' with error message '{1}", path,
                           message);
            }};
    for (const auto& [path, isLoaded] : race->LoadDic) Mod::Resource->LoadAsset(path, callbacks);
}

bool RaceAssets::AreLoaded() {
    const auto& race = PlayerAssetsDataModule::Get().GameDataToLoad;
    return race && race->IsLoaded();
}

void RaceAssets::UnLoadGameResource() {
    const auto race = std::exchange(PlayerAssetsDataModule::Get().GameDataToLoad, nullptr);
    if (!race) return;
    for (const auto& [path, asset] : race->AssetDic) Mod::Resource->UnloadAsset(asset);
    race->AssetDic.clear();
    race->LoadDic.clear();
}
