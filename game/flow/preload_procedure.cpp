#include "game/flow/preload_procedure.h"

#include "engine/base/describe.h"
#include "framework/resource/config_mod.h"
#include "framework/resource/localization_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/data/timers/time_utility.h"
#include "game/garage/economy_manager.h"
#include "platform/ads/ad.h"
#include "platform/native/tolmer_sdk_utils.h"

using namespace Bastrel;

ENGINE_TYPE(PreloadProcedure, BaseProcedure);

void PreloadProcedure::OnEnter(Machine&) {
    using Self = PreloadProcedure;
    Listen(&Self::OnLoadSuccess<ConfigMod>, &Self::OnLoadFailure<ConfigMod>,
           &Self::OnLoadSuccess<DataTableMod>, &Self::OnLoadFailure<DataTableMod>,
           &Self::OnLoadSuccess<LocalizationMod>, &Self::OnLoadFailure<LocalizationMod>);
    _loadedFlag.clear();
    PreloadResources();
}

void PreloadProcedure::OnTick(Machine& fsm, float, float) {
    for (const auto& [assetName, isLoaded] : _loadedFlag)
        if (!isLoaded) return;
    InitGame();
    SwitchToScene(fsm, MenuSceneId);
}

void PreloadProcedure::PreloadResources() {
    LoadDataTables<Scenes_sceneTable, UIForms_uiformTable, Language_languagetable, Car_car,
                   Level_level, Commondata_CommonData, LevelMap_LevelName, CarName_CarName,
                   LevelMultiCars_SelectCar, Addtion_addtion, Airdrop_airdrop, Exchange_exchange,
                   UISound_uiSoundTable, Missionreward_missionreward, Track_track>();
}

template <class... Rows>
void PreloadProcedure::LoadDataTables() {
    (Mod::DataTable->Load<Rows>(Await(AssetUtility::GetDataTableAsset(Rows::DataTableName)),
                                AsUserData()),
     ...);
}

void PreloadProcedure::LoadConfig(std::string_view configName) {
    Mod::Config->Load(Await(AssetUtility::GetConfigAsset(configName)), AsUserData());
}

void PreloadProcedure::LoadDictionary(std::string_view dictionaryName) {
    Mod::Localization->Load(Await(AssetUtility::GetDictionaryAsset(dictionaryName)), AsUserData());
}

std::string PreloadProcedure::Await(std::string assetName) {
    _loadedFlag[assetName] = false;
    return assetName;
}

template <class Module>
void PreloadProcedure::OnLoadSuccess(const typename Module::LoadSuccessEventArgs& e) {
    if (IsMine(e.UserData)) _loadedFlag[e.AssetName] = true;
}

template <class Module>
void PreloadProcedure::OnLoadFailure(const typename Module::LoadFailureEventArgs& e) {
    constexpr std::string_view kind = std::same_as<Module, ConfigMod>      ? "config"
                                      : std::same_as<Module, DataTableMod> ? "data table"
                                                                           : "dictionary";
    if (IsMine(e.UserData))
        Log::Error("Can not load {0} '{1}' with error message '{2}'.", kind, e.AssetName,
                   e.Message);
}

void PreloadProcedure::InitGame() {
    NumberUtility::Instance().Init();
    RegisterDataModule();
    InitDataModule();
    TimeUtility::Instacne().InitTimer();
    EconomyManager::Instacne().InitEconomy();
    TolmerSDKUtils::Initialize();
    AD::Instance().Initialize();
}

void PreloadProcedure::RegisterDataModule() {
    DataModuleManager::Instance().RegisterDataModule(std::make_unique<PlayerDataModule>());
    DataModuleManager::Instance().RegisterDataModule(std::make_unique<PlayerAssetsDataModule>());
}

void PreloadProcedure::InitDataModule() {
    PlayerDataModule::Get().InitPlayerData();
    PlayerAssetsDataModule::Get().InitPlayerAssetsData();
}
