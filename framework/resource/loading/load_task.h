#pragma once

#include "engine/base/date_time.h"
#include "framework/core/task/task.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {

/// The load of one asset or scene. It ends once: in success, or in its first failure.
class ResourceMod::ResourceLoadTask : public Task {
public:
    virtual bool IsMain() const { return true; }
    virtual bool IsScene() const = 0;
    bool WasLoadDependencyFinish() const {
        return _loadedDependencyAssetCount == std::ssize(_dependencyAssetNames);
    }
    bool HasFailed() const { return _failed; }

    /// True when this task, or one that waits for it, loads that asset.
    virtual bool IsNeededBy(const ResourceName& assetName) const { return assetName == AssetName; }

    virtual void LoadSuccess(const AssetPtr& asset) = 0;

    /// Also hands back the dependencies that have arrived, and those that still will.
    virtual void LoadFailure(ResourceLoadStatus loadStatus, const std::string& message);
    void LoadUpdate(ResourceLoadStatus loadStatus, float progress) const;
    void AddDependency(const ResourceName& assetName, const AssetPtr& asset);

    const ResourceName AssetName;
    Bastrel::BundleInfo BundleInfo;  ///< Changes only when a damaged copy gives way to another.
    engine::DateTime StartTime;
    std::shared_ptr<engine::Bundle> Bundle;
    bool IsSpawned = false;

    /// One slot for each dependency, filled as they arrive.
    std::vector<AssetPtr> DependencyAssets;

protected:
    ResourceLoadTask(ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                     std::vector<ResourceName> dependencyAssetNames, AssetLoadCallbacks callbacks,
                     std::any userData);

    float Duration() const;

    AssetLoadCallbacks _loadCallbacks;
    std::any _userData;

private:
    std::vector<ResourceName> _dependencyAssetNames;
    int _loadedDependencyAssetCount = 0;
    bool _failed = false;
};

class ResourceMod::AssetLoadTask final : public ResourceLoadTask {
public:
    AssetLoadTask(ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                  std::vector<ResourceName> dependencyAssetNames, AssetLoadCallbacks callbacks,
                  std::any userData);

    /// The load of something that `dependTask` needs.
    AssetLoadTask(std::shared_ptr<ResourceLoadTask> dependTask, ResourceName assetName,
                  Bastrel::BundleInfo bundleInfo, std::vector<ResourceName> dependencyAssetNames);

    bool IsMain() const override { return !_dependTask; }
    bool IsScene() const override { return false; }
    bool IsNeededBy(const ResourceName& assetName) const override;
    void LoadSuccess(const AssetPtr& asset) override;
    void LoadFailure(ResourceLoadStatus loadStatus, const std::string& message) override;

private:
    std::shared_ptr<ResourceLoadTask> _dependTask;
};

class ResourceMod::SceneLoadTask final : public ResourceLoadTask {
public:
    SceneLoadTask(ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                  std::vector<ResourceName> dependencyAssetNames, SceneLoadCallbacks callbacks,
                  std::any userData);

    bool IsScene() const override { return true; }
    void LoadSuccess(const AssetPtr& asset) override;

private:
    SceneLoadSuccess _success;
};

/// Tasks are equal when they load the same asset.
struct ResourceMod::ResourceLoadTaskComparer {
    static const ResourceLoadTaskComparer Default;

    bool Equals(const ResourceLoadTask* x, const ResourceLoadTask* y) const {
        return x && y ? x->AssetName == y->AssetName : x == y;
    }
    int GetHashCode(const ResourceLoadTask& task) const { return task.AssetName.GetHashCode(); }
};

}  // namespace Bastrel
