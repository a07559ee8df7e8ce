#include "game/flow/preload_procedure.h"

#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/host/application.h"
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

namespace {

struct NeededTable {
    std::string_view name;
    bool (*hasRows)();
};

template <class Row>
constexpr NeededTable Needed() {
    return {Row::DataTableName,
            [] { return Mod::DataTable->Contains<Row>() && TableOf<Row>().Count() > 0; }};
}

/// The tables that the game reads as it starts, and cannot run without. The others may be missing
/// or empty: what reads them copes.
constexpr NeededTable kNeededTables[] = {Needed<Scenes_sceneTable>(), Needed<UIForms_uiformTable>(),
                                         Needed<Car_car>(), Needed<Level_level>(),
                                         Needed<Commondata_CommonData>()};

const NeededTable* NeededFor(std::string_view assetName) {
    for (const NeededTable& table : kNeededTables)
        if (AssetUtility::GetDataTableAsset(table.name) == assetName) return &table;
    return nullptr;
}

}  // namespace

ENGINE_TYPE(PreloadProcedure, BaseProcedure);

void PreloadProcedure::OnEnter(Machine&) {
    using Self = PreloadProcedure;
    Listen(&Self::OnLoadConfigSuccess, &Self::OnLoadConfigFailure, &Self::OnLoadDataTableSuccess,
           &Self::OnLoadDataTableFailure, &Self::OnLoadDictionarySuccess,
           &Self::OnLoadDictionaryFailure);
    _loadedFlag.clear();
    PreloadResources();
}

void PreloadProcedure::OnTick(Machine& fsm, float, float) {
    if (_failed) return;
    for (const auto& [assetName, isLoaded] : _loadedFlag)
        if (!isLoaded) return;
    for (const NeededTable& table : kNeededTables)
        if (!table.hasRows())
            return Fail(engine::Format("The data table '{0}' has no rows.", table.name));
    // A failure is final: the next tick would otherwise start half a game again.
    try {
        InitGame();
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    SwitchToScene(fsm, MenuSceneId);
}

void PreloadProcedure::Fail(std::string_view reason) {
    _failed = true;
    engine::Application::Fail(engine::Format("The game cannot start. {0}", reason));
}

template <class T>
void PreloadProcedure::LoadDataTable(std::string_view name) {
    Mod::DataTable->Load<T>(Await(AssetUtility::GetDataTableAsset(name)), AsUserData());
}

void PreloadProcedure::PreloadResources() {
    LoadDataTable<Scenes_sceneTable>();
    LoadDataTable<UIForms_uiformTable>();
    LoadDataTable<Language_languagetable>();
    LoadDataTable<Car_car>();
    LoadDataTable<Level_level>();
    LoadDataTable<Commondata_CommonData>();
    LoadDataTable<LevelMap_LevelName>();
    LoadDataTable<CarName_CarName>();
    LoadDataTable<LevelMultiCars_SelectCar>();
    LoadDataTable<Addtion_addtion>();
    LoadDataTable<Airdrop_airdrop>();
    LoadDataTable<Exchange_exchange>();
    LoadDataTable<UISound_uiSoundTable>();
    LoadDataTable<Missionreward_missionreward>();
    LoadDataTable<Track_track>();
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

void PreloadProcedure::MarkLoaded(const auto& e) {
    if (IsMine(e.UserData)) _loadedFlag[e.AssetName] = true;
}

void PreloadProcedure::ReportFailure(std::string_view kind, const auto& e) const {
    if (IsMine(e.UserData))
        Log::Error("Can not load {0} '{1}' with error message '{2}'.", kind, e.AssetName,
                   e.Message);
}

void PreloadProcedure::OnLoadConfigSuccess(const ConfigMod::LoadSuccessEventArgs& e) {
    MarkLoaded(e);
}

void PreloadProcedure::OnLoadConfigFailure(const ConfigMod::LoadFailureEventArgs& e) {
    ReportFailure("config", e);
}

void PreloadProcedure::OnLoadDataTableSuccess(const DataTableMod::LoadSuccessEventArgs& e) {
    MarkLoaded(e);
}

void PreloadProcedure::OnLoadDataTableFailure(const DataTableMod::LoadFailureEventArgs& e) {
    ReportFailure("data table", e);
    if (const NeededTable* table = NeededFor(e.AssetName); table && IsMine(e.UserData))
        Fail(engine::Format("The data table '{0}' cannot be loaded.", table->name));
}

void PreloadProcedure::OnLoadDictionarySuccess(const LocalizationMod::LoadSuccessEventArgs& e) {
    MarkLoaded(e);
}

void PreloadProcedure::OnLoadDictionaryFailure(const LocalizationMod::LoadFailureEventArgs& e) {
    ReportFailure("dictionary", e);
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
