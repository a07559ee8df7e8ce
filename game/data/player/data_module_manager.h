#pragma once

#include <map>
#include <vector>

#include "engine/base/object.h"
#include "framework/core/singleton.h"

enum class DataNames { PlayerData, PlayerAssets };

/// A part of the player's progress. It saves itself on every change.
class IDataModule : public engine::Object {
public:
    virtual DataNames GetName() const = 0;
};

/// Owns the data modules. For short, each is also `PlayerDataModule::Get()`.
class DataModuleManager final : public Singleton<DataModuleManager> {
public:
    /// Replaces the module under that key. Null is ignored.
    void Register(int key, std::unique_ptr<IDataModule> dataModule);
    void UnRegister(int key) { m_dataModules.erase(key); }

    void RegisterDataModule(std::unique_ptr<IDataModule> dataModule);
    void UnRegisterDataModule(const IDataModule& dataModule) {
        UnRegister(static_cast<int>(dataModule.GetName()));
    }

    /// Null when there is none.
    IDataModule* GetByKey(int key) const;
    std::vector<int> GetAllKeys() const;

    template <class T>
    engine::Ref<T> GetDataModule(DataNames name) const {
        return dynamic_cast<T*>(GetByKey(static_cast<int>(name)));
    }

private:
    std::map<int, std::unique_ptr<IDataModule>> m_dataModules;
};

/// The base of the module T, which is registered under `Name`.
template <class T, DataNames Name>
class DataModule : public IDataModule {
public:
    /// Throws engine::EmptyRefError until the preload has registered it.
    static T& Get() { return *DataModuleManager::Instance().GetDataModule<T>(Name); }

    DataNames GetName() const final { return Name; }
};
