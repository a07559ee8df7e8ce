#pragma once

#include "game/flow/base_procedure.h"

/// Loads the binary tables, then restores the player and starts the game's services. It stays
/// current for good if a table fails to load.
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
    template <class... Rows>
    void LoadDataTables();
    std::string Await(std::string assetName);

    template <class Module>
    void OnLoadSuccess(const typename Module::LoadSuccessEventArgs& e);
    template <class Module>
    void OnLoadFailure(const typename Module::LoadFailureEventArgs& e);

    static void InitGame();
    static void RegisterDataModule();
    static void InitDataModule();

    std::map<std::string, bool> _loadedFlag;  ///< By asset name.
};
