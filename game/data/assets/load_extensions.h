#pragma once

// Loading configurations and tables by their short names.

#include "framework/core/log.h"
#include "framework/resource/config_mod.h"
#include "framework/resource/data_table_mod.h"
#include "game/data/assets/asset_utility.h"

namespace ConfigExtension {

inline void LoadConfig(std::string_view name, const std::any& userData = {}) {
    if (name.empty()) return Bastrel::Log::Warning("Config name is invalid.");
    Bastrel::Mod::Config->Load(AssetUtility::GetConfigAsset(name), userData);
}

}  // namespace ConfigExtension

namespace DataTableModExtension {

/// Starts loading the table of T. The handle reads false until the table has been built.
template <class T>
Bastrel::IDataTable<T> LoadOrGet(const std::any& userData = {}) {
    Bastrel::Mod::DataTable->Load<T>(AssetUtility::GetDataTableAsset(T::DataTableName), userData);
    return Bastrel::Mod::DataTable->Get<T>();
}

}  // namespace DataTableModExtension
