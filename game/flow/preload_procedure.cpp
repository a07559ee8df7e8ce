#include "game/flow/preload_procedure.h"

#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/host/application.h"
#include "framework/resource/resource_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/player/save_needs.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/data/timers/time_utility.h"
#include "game/flow/launch_needs.h"
#include "game/garage/economy_manager.h"
#include "platform/ads/ad.h"
#include "platform/native/tolmer_sdk_utils.h"

using namespace Bastrel;

namespace {

/// The tables that the game loads as it starts, in the order it asks for them.
using PreloadedRows =
    RowTypes<Scenes_sceneTable, UIForms_uiformTable, Language_languagetable, Car_car, Level_level,
             Commondata_CommonData, LevelMap_LevelName, CarName_CarName, LevelMultiCars_SelectCar,
             Addtion_addtion, Airdrop_airdrop, Exchange_exchange, UISound_uiSoundTable,
             Missionreward_missionreward, Track_track>;

using LaunchNeeds::BundleOf;

constexpr std::string_view kLoadFailure = "Can not load {0} '{1}' with error message '{2}'.";
constexpr std::string_view kNotWhole =
    "The data table '{0}' is damaged: its records cannot all be read.";

/// Whether the asset comes from the read-write store, which has a shipped copy to give way to.
bool IsOfTheStore(const std::string& assetName) {
    const BundleInfo* bundle = BundleOf(assetName);
    return bundle && !bundle->StorageInReadOnly;
}

}  // namespace

ENGINE_TYPE(PreloadProcedure, BaseProcedure);

void PreloadProcedure::OnEnter(Machine&) {
    using Self = PreloadProcedure;
    Listen(&Self::OnLoadConfigSuccess, &Self::OnLoadConfigFailure, &Self::OnLoadDataTableSuccess,
           &Self::OnLoadDataTableFailure, &Self::OnLoadDictionarySuccess,
           &Self::OnLoadDictionaryFailure);
    _loadedFlag.clear();
    _loadedAgain.clear();
    PreloadResources();
}

void PreloadProcedure::OnTick(Machine& fsm, float, float) {
    if (_failed) return;
    for (const auto& [assetName, isLoaded] : _loadedFlag)
        if (!isLoaded) return;
    if (LoadAgainWherePassedOver()) return;
    // A table that cannot be loaded, or lacks what the launch needs, would end the game later, at
    // the page that reads it. A damaged record costs only itself; but one of the store that stops
    // short of its records, at damage that leaves the rest unread, has a whole copy to give way to.
    const bool isLacking = PreloadedRows::Any([&]<class Row>(Row*) {
        const std::string assetName = AssetUtility::GetDataTableAsset(Row::DataTableName);
        std::string lacking = LaunchNeeds::Lacking(Row::DataTableName);
        if (lacking.empty() && IsOfTheStore(assetName) && !TableOf<Row>().IsWhole())
            lacking = engine::Format(kNotWhole, Row::DataTableName);
        if (lacking.empty()) return false;
        if (!GiveWay(assetName, lacking)) Fail(lacking);
        return true;
    });
    // Restoring the player mends the save to fit the tables, which are there to serve it.
    if (isLacking || GiveWayToTheSave()) return;
    // A failure is final: the next tick would otherwise start half a game again.
    try {
        InitGame();
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    SwitchToScene(fsm, MenuSceneId);
}

bool PreloadProcedure::GiveWay(const std::string& assetName, std::string_view reason) {
    const BundleInfo* bundle = BundleOf(assetName);
    if (!bundle || bundle->StorageInReadOnly) return false;
    return Mod::Resource->PassOverReadWriteCopy(BundleInfo(*bundle), reason,
                                                ResourceMod::SittingOut::ForItsContent) != nullptr;
}

bool PreloadProcedure::GiveWayToTheSave() {
    return PreloadedRows::Any([&]<class Row>(Row*) {
        const std::string assetName = AssetUtility::GetDataTableAsset(Row::DataTableName);
        const BundleInfo* bundle = BundleOf(assetName);
        // Without a shipped copy, the store's is the best there is.
        if (!bundle || bundle->StorageInReadOnly ||
            !Mod::Resource->ReadOnlyBundleInfos.contains(bundle->BundleName))
            return false;
        const std::string lacking = SaveNeeds::Lacking(Row::DataTableName);
        return !lacking.empty() && GiveWay(assetName, lacking);
    });
}

bool PreloadProcedure::LoadAgainWherePassedOver() {
    return PreloadedRows::Any([&]<class Row>(Row*) {
        const BundleInfo* bundle = BundleOf(AssetUtility::GetDataTableAsset(Row::DataTableName));
        if (!bundle || !Mod::Resource->PassedOverBundleNames.contains(bundle->BundleName) ||
            !_loadedAgain.insert(bundle->BundleName).second)
            return false;
        PreloadedRows::Each([&]<class Other>(Other*) {
            const BundleInfo* holder =
                BundleOf(AssetUtility::GetDataTableAsset(Other::DataTableName));
            if (!holder || holder->BundleName != bundle->BundleName) return;
            Mod::DataTable->Remove<Other>();
            LoadDataTable<Other>();
        });
        return true;
    });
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
    PreloadedRows::Each([this]<class Row>(Row*) { LoadDataTable<Row>(); });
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
    if (IsMine(e.UserData)) Log::Error(kLoadFailure, kind, e.AssetName, e.Message);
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
    if (!IsMine(e.UserData)) return;
    // OnTick gives way to the shipped copy, or ends the launch with an error.
    if (IsOfTheStore(e.AssetName))
        Log::Warning(kLoadFailure, "data table", e.AssetName, e.Message);
    else
        ReportFailure("data table", e);
    _loadedFlag[e.AssetName] = true;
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
