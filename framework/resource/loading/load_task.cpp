/*
 * Tracks one load's dependencies, outcome and callbacks. A dependency's task holds the task that
 * waits for it: success goes up through AddDependency, and failure goes up through LoadFailure,
 * link by link to the main task. Arrived dependencies are uses of AssetPool entries, so a failed
 * task has to give them back: LoadFailure returns those it holds, and AddDependency those that
 * come too late. Callbacks run inside Guarded, after the task's own state has been updated.
 */
#include "framework/resource/loading/load_task.h"

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/format.h"

namespace Bastrel {

using engine::Guarded;

// AssetLoadTask::LoadFailure finds a status's name by using its value as an index, so values have
// to match positions here: BundleNotExist, third in the list, has to be 2.
ENGINE_ENUM(ResourceMod::ResourceLoadStatus, Ok, NotInBundle, BundleNotExist, BundleTypeError,
            AssetError, SceneError, DependencyError, LoadingBytes, LoadingBundleFromFile,
            LoadingBundleFromMemory, LoadingAsset, LoadingScene, LoadBytesComplete,
            LoadBundleFromFileComplete, LoadBundleFromMemoryComplete, LoadAssetComplete,
            LoadSceneComplete);

const ResourceMod::ResourceLoadTaskComparer ResourceMod::ResourceLoadTaskComparer::Default{};

// DependencyAssets is declared before _dependencyAssetNames, so it takes its size from the
// parameter before that is moved away. With the two declarations swapped it would be sized from an
// emptied list.
ResourceMod::ResourceLoadTask::ResourceLoadTask(ResourceName assetName,
                                                Bastrel::BundleInfo bundleInfo,
                                                std::vector<ResourceName> dependencyAssetNames,
                                                AssetLoadCallbacks callbacks, std::any userData)
    : AssetName(std::move(assetName)),
      BundleInfo(std::move(bundleInfo)),
      DependencyAssets(dependencyAssetNames.size()),
      _loadCallbacks(std::move(callbacks)),
      _userData(std::move(userData)),
      _dependencyAssetNames(std::move(dependencyAssetNames)) {}

float ResourceMod::ResourceLoadTask::Duration() const {
    return static_cast<float>((engine::DateTime::Now() - StartTime).TotalSeconds());
}

void ResourceMod::ResourceLoadTask::LoadFailure(ResourceLoadStatus, const std::string& message) {
    // The flag is set before anything else, so a second failure, even one raised from inside the
    // callback, does nothing.
    if (std::exchange(_failed, true)) return;
    // The list is emptied before the uses go back. A null slot is a dependency that has not
    // arrived.
    for (const AssetPtr& asset : std::exchange(DependencyAssets, {}))
        if (asset) Mod::Resource->AssetPool.Recycle(asset.get());
    Guarded([&] { _loadCallbacks.Failure(AssetName.ToString(), message, _userData); });
}

void ResourceMod::ResourceLoadTask::LoadUpdate(ResourceLoadStatus loadStatus,
                                               float progress) const {
    // Progress of reading bytes or opening a bundle is dropped; only that of the asset or scene
    // itself reaches the caller.
    if (loadStatus ==
        (IsScene() ? ResourceLoadStatus::LoadingScene : ResourceLoadStatus::LoadingAsset))
        Guarded([&] { _loadCallbacks.Update(AssetName.ToString(), progress, _userData); });
}

void ResourceMod::ResourceLoadTask::AddDependency(const ResourceName& assetName,
                                                  const AssetPtr& asset) {
    if (!asset) return;
    if (_failed) return Mod::Resource->AssetPool.Recycle(asset.get());
    // A name that is listed twice takes two uses, so it fills two slots, the later one first.
    for (size_t i = DependencyAssets.size(); i-- > 0;) {
        // For the names A, B, A the first A to arrive fills slot 2 and the second slot 0, with
        // counts of 1 and 2 if B is still due.
        if (_dependencyAssetNames[i] != assetName || DependencyAssets[i]) continue;
        DependencyAssets[i] = asset;
        ++_loadedDependencyAssetCount;
        return Guarded([&] {
            _loadCallbacks.Dependency(AssetName.ToString(), assetName.ToString(),
                                      _loadedDependencyAssetCount,
                                      static_cast<int>(DependencyAssets.size()), _userData);
        });
    }
}

ResourceMod::AssetLoadTask::AssetLoadTask(ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                                          std::vector<ResourceName> dependencyAssetNames,
                                          AssetLoadCallbacks callbacks, std::any userData)
    : ResourceLoadTask(std::move(assetName), std::move(bundleInfo), std::move(dependencyAssetNames),
                       std::move(callbacks), std::move(userData)) {}

ResourceMod::AssetLoadTask::AssetLoadTask(std::shared_ptr<ResourceLoadTask> dependTask,
                                          ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                                          std::vector<ResourceName> dependencyAssetNames)
    : ResourceLoadTask(std::move(assetName), std::move(bundleInfo), std::move(dependencyAssetNames),
                       {}, {}),
      _dependTask(std::move(dependTask)) {}

// Follows the chain up to the main task. If A needs B and B needs C, the task for C answers true
// for all three, which lets LoadDependencyAsset refuse a loop.
bool ResourceMod::AssetLoadTask::IsNeededBy(const ResourceName& assetName) const {
    return assetName == AssetName || (_dependTask && _dependTask->IsNeededBy(assetName));
}

void ResourceMod::AssetLoadTask::LoadSuccess(const AssetPtr& asset) {
    if (_dependTask) _dependTask->AddDependency(AssetName, asset);
    Guarded([&] { _loadCallbacks.Success(AssetName.ToString(), asset, Duration(), _userData); });
}

void ResourceMod::AssetLoadTask::LoadFailure(ResourceLoadStatus loadStatus,
                                             const std::string& message) {
    // The waiting task fails first, with a message that wraps this one, and the wrapping repeats
    // for each link up to the main task.
    if (_dependTask) {
        const auto& statuses = engine::TypeOf<ResourceLoadStatus>().enumerators;
        _dependTask->LoadFailure(
            ResourceLoadStatus::DependencyError,
            engine::Format(
                "Can not load dependency asset {0}, status is {1}, error message is {2}.",
                AssetName, statuses[static_cast<size_t>(loadStatus)].name, message));
    }
    ResourceLoadTask::LoadFailure(loadStatus, message);
}

// The base's Success slot stays empty, because a scene's success callback takes no asset; _success
// holds it instead.
ResourceMod::SceneLoadTask::SceneLoadTask(ResourceName assetName, Bastrel::BundleInfo bundleInfo,
                                          std::vector<ResourceName> dependencyAssetNames,
                                          SceneLoadCallbacks callbacks, std::any userData)
    : ResourceLoadTask(std::move(assetName), std::move(bundleInfo), std::move(dependencyAssetNames),
                       {{}, callbacks.Failure, callbacks.Update, callbacks.Dependency},
                       std::move(userData)),
      _success(std::move(callbacks.Success)) {}

void ResourceMod::SceneLoadTask::LoadSuccess(const AssetPtr&) {
    Guarded([&] { _success(AssetName.ToString(), Duration(), _userData); });
}

}  // namespace Bastrel
