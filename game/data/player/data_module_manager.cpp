/*
 * Owns the data modules and finds them by integer key.
 */
#include "game/data/player/data_module_manager.h"

void DataModuleManager::Register(int key, std::unique_ptr<IDataModule> dataModule) {
    // A module already under this key is replaced and destroyed, so pointers to it from GetByKey
    // become invalid. A null module leaves the old one in place.
    if (dataModule) m_dataModules[key] = std::move(dataModule);
}

void DataModuleManager::RegisterDataModule(std::unique_ptr<IDataModule> dataModule) {
    if (!dataModule) return;
    // Read the key before the move, which empties dataModule.
    const int key = static_cast<int>(dataModule->GetName());
    Register(key, std::move(dataModule));
}

IDataModule* DataModuleManager::GetByKey(int key) const {
    const auto found = m_dataModules.find(key);
    return found == m_dataModules.end() ? nullptr : found->second.get();
}

std::vector<int> DataModuleManager::GetAllKeys() const {
    std::vector<int> keys;
    for (const auto& [key, module] : m_dataModules) keys.push_back(key);
    return keys;
}
