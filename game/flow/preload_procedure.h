#pragma once

#include <set>

#include "framework/resource/catalog/names.h"
#include "framework/resource/config_mod.h"
#include "framework/resource/data_table_mod.h"
#include "framework/resource/localization_mod.h"
#include "game/flow/base_procedure.h"

/// Loads the binary tables, then restores the player and starts the game's services. A table that
/// cannot be loaded, or lacks what the launch needs, gives way to the shipped copy for this start
/// when it came from the read-write store, and so does one of the store whose records cannot all
/// be read; otherwise the game quits with an error that names it. So it does when the start fails.
/// A table of the store that lacks what the player's save holds gives way too: the tables serve
/// the save.
class PreloadProcedure final : public BaseProcedure {
public:
    // Each adds one more asset to wait for.
    void LoadConfig(std::string_view configName);
    void LoadDictionary(std::string_view dictionaryName);

    /// Loads nothing: see RaceAssets for what a race needs.
    static void LoadGameResource(int /*levelId*/, int /*carId*/) {}

private:
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    void PreloadResources();
    template <class T>
    void LoadDataTable(std::string_view name = T::DataTableName);
    std::string Await(std::string assetName);

    void OnLoadConfigSuccess(const Bastrel::ConfigMod::LoadSuccessEventArgs& e);
    void OnLoadConfigFailure(const Bastrel::ConfigMod::LoadFailureEventArgs& e);
    void OnLoadDataTableSuccess(const Bastrel::DataTableMod::LoadSuccessEventArgs& e);
    void OnLoadDataTableFailure(const Bastrel::DataTableMod::LoadFailureEventArgs& e);
    void OnLoadDictionarySuccess(const Bastrel::LocalizationMod::LoadSuccessEventArgs& e);
    void OnLoadDictionaryFailure(const Bastrel::LocalizationMod::LoadFailureEventArgs& e);
    void MarkLoaded(const auto& e);
    void ReportFailure(std::string_view kind, const auto& e) const;

    /// Passes over the read-write copy of the bundle that holds the asset for this start, with a
    /// warning that gives the reason. False when the asset did not come from the read-write store,
    /// or there is no shipped copy.
    bool GiveWay(const std::string& assetName, std::string_view reason);
    /// Gives way for the first table of the store, with a shipped copy, that lacks what the save
    /// holds, which restoring the player would cut to fit. True when it does. Only what the shipped
    /// copy lacks too is then mended.
    bool GiveWayToTheSave();
    /// Loads every table of a bundle whose read-write copy was passed over again, once, from the
    /// shipped copy: those loaded before are of another build. True when it does.
    bool LoadAgainWherePassedOver();
    /// Ends the launch, once.
    void Fail(std::string_view reason);
    static void InitGame();
    static void RegisterDataModule();
    static void InitDataModule();

    std::map<std::string, bool> _loadedFlag;  ///< By asset name.
    std::set<Bastrel::BundleName, Bastrel::NameOrder<Bastrel::BundleName>> _loadedAgain;
    bool _failed = false;
};
