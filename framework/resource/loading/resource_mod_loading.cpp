// The resource module's requests to load and unload.

#include <filesystem>

#include "engine/assets/scene_loader.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"
#include "framework/core/core_mod.h"
#include "framework/resource/loading/editor_loader.h"
#include "framework/resource/loading/load_task.h"
#include "framework/resource/resource_mod.h"
#include "framework/resource/scene_mod.h"

namespace Bastrel {
namespace {

constexpr std::string_view kNotInCatalog = "'{0}' can not find at AssetBundle.";

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine LoadBytesCo(std::string fileUri, LoadBytesCallback loadCallback,
                            int64_t mostBytes) {
    constexpr std::string_view kFileScheme = "file://";
    // Waiting a frame first keeps the callback out of the caller's own LoadBytes call, even for a
    // file that is read in one go.
    co_await engine::NextFrame();
    if (fileUri.starts_with(kFileScheme)) {
        // A file is held to the ceiling of a download: one that no download could have brought
        // would only be read whole to be refused, or not fit in memory at all.
        const auto read =
            engine::ReadFileWithin(fileUri.substr(kFileScheme.size()),
                                   static_cast<size_t>(std::max<int64_t>(mostBytes, 0)));
        if (!read.bytes)
            co_return loadCallback(fileUri, {},
                                   engine::Format("Cannot read '{0}': {1}.", fileUri, read.reason),
                                   read.fault);
        co_return loadCallback(fileUri, *read.bytes, "", engine::FileFault::None);
    }
    using Status = engine::WebRequest::Status;
    engine::WebRequest request(engine::WebRequest::Options{.uri = fileUri, .mostBytes = mostBytes});
    while (request.Poll() == Status::Running) co_await engine::NextFrame();
    const Status status = request.Poll();
    const bool refused = status == Status::HttpError;
    const bool isMissing = refused && request.ResponseCode() == 404;
    // A 404 gives "http error: 404" and Missing. Another refusal, such as 503, gives its code too
    // but counts as OutOfReach, as does a request that ended in some other error, which brings its
    // own message.
    loadCallback(
        fileUri, request.Body(),
        refused ? engine::Format("http error: {0}", request.ResponseCode()) : request.Error(),
        status == Status::Done ? engine::FileFault::None
        : isMissing            ? engine::FileFault::Missing
                               : engine::FileFault::OutOfReach);
}

engine::Routine UnloadSceneCo(std::string assetName, SceneUnloadCallbacks unloadCallbacks,
                              std::any userData) {
    const auto request = engine::SceneLoader::UnloadAsync(SceneMod::GetName(assetName));
    if (!request) co_return;
    while (!request->done) co_await engine::NextFrame();
    if (request->result)
        unloadCallbacks.Success(assetName, userData);
    else
        unloadCallbacks.Failure(assetName, "Unload Failure", userData);
}

}  // namespace

void ResourceMod::LoadAsset(const std::string& assetName, const AssetLoadCallbacks& loadCallbacks,
                            const std::any& userData) {
    if (assetName.empty()) return Log::Error("Asset name is invalid.");
    if (Mod::Core->EditorMode())
        return _editorLoader->LoadAsset(assetName, loadCallbacks, userData);
    // In the message {0} becomes the dependency that was refused and {1} the asset that was asked
    // for.
    LoadMainAsset<AssetLoadTask>(
        ResourceName(assetName), loadCallbacks, userData,
        "Can not add dependency asset task '{0}' when add main asset task '{1}'.");
}

void ResourceMod::LoadScene(const std::string& assetName, const SceneLoadCallbacks& loadCallbacks,
                            const std::any& userData) {
    if (assetName.empty()) return Log::Error("Scene asset name is invalid.");
    if (Mod::Core->EditorMode())
        return _editorLoader->LoadScene(assetName, loadCallbacks, userData);
    LoadLevelAsset(ResourceName(assetName), loadCallbacks, userData);
}

void ResourceMod::LoadLevelAsset(const ResourceName& assetName,
                                 const SceneLoadCallbacks& loadCallbacks,
                                 const std::any& userData) {
    LoadMainAsset<SceneLoadTask>(assetName, loadCallbacks, userData,
                                 "Can not load dependency asset '{0}' when load scene '{1}'.");
}

// An asset can be loaded only if both it and its bundle are listed. A missing dependency entry
// just means that it needs nothing, so Dependencies stays empty.
std::optional<ResourceMod::Loadable> ResourceMod::CheckAsset(const ResourceName& assetName) const {
    const AssetInfo* asset = assetName.ToString().empty() ? nullptr : TryGetAssetInfo(assetName);
    const BundleInfo* bundle = asset ? TryGetBundleInfo(asset->BundleName) : nullptr;
    if (!bundle) return std::nullopt;
    Loadable loadable{*bundle};
    if (const AssetDependencyInfo* needs = TryGetAssetDependencyInfo(assetName))
        loadable.Dependencies = needs->DependencyAssetNames;
    return loadable;
}

// Every task is queued after those of its dependencies, so no agent waits for a task that has none.
template <class LoadTask, class Callbacks>
void ResourceMod::LoadMainAsset(const ResourceName& assetName, const Callbacks& loadCallbacks,
                                const std::any& userData, std::string_view dependencyFailure) {
    const auto loadable = CheckAsset(assetName);
    // An unknown name is reported from inside this call, before any task exists, so the caller's
    // Failure may run before its request has returned.
    if (!loadable) {
        return loadCallbacks.Failure(assetName.ToString(), engine::Format(kNotInCatalog, assetName),
                                     userData);
    }
    const auto task = std::make_shared<LoadTask>(assetName, loadable->Bundle,
                                                 loadable->Dependencies, loadCallbacks, userData);
    // Dependencies that were queued before one is refused stay in the pool. They hold the failed
    // task, whose AddDependency gives their assets straight back.
    for (const ResourceName& dependency : loadable->Dependencies) {
        if (LoadDependencyAsset(dependency, task)) continue;
        return task->LoadFailure(ResourceLoadStatus::DependencyError,
                                 engine::Format(dependencyFailure, dependency, assetName));
    }
    _loadPool.AddTask(task);
}

// Queues an asset's task after those of all it needs, depth first: if A needs B and B needs C, the
// order is C, B, A. False means that this asset's own task was not queued, and it is then up to
// the caller to fail dependTask.
bool ResourceMod::LoadDependencyAsset(const ResourceName& assetName,
                                      const std::shared_ptr<ResourceLoadTask>& dependTask) {
    const auto loadable = CheckAsset(assetName);
    if (!loadable) Log::Warning(kNotInCatalog, assetName);
    // IsNeededBy catches a loop. If A needs B and B needs A, the second A is refused here; without
    // the check the recursion would not end.
    if (!loadable || dependTask->IsNeededBy(assetName)) return false;
    const auto task = std::make_shared<AssetLoadTask>(dependTask, assetName, loadable->Bundle,
                                                      loadable->Dependencies);
    for (const ResourceName& dependency : loadable->Dependencies) {
        if (LoadDependencyAsset(dependency, task)) continue;
        Log::Warning(
            "Can not add dependency asset load task '{0}' when add dependency asset load task "
            "'{1}'.",
            dependency, assetName);
        // The base version is called by name, so the failure stays with this task; the override
        // would also fail dependTask, which the caller does with its own message. The call still
        // matters, because it marks the task as failed, so that dependencies already queued for it
        // are given back when they arrive.
        task->ResourceLoadTask::LoadFailure(ResourceLoadStatus::DependencyError, {});
        return false;
    }
    return _loadPool.AddTask(task);
}

void ResourceMod::UnloadAsset(const engine::Asset* asset) {
    if (!asset) return Log::Warning("Asset is invalid.");
    if (Mod::Core->EditorMode()) return;
    // One call gives back one use, so it has to be matched with one successful load.
    AssetPool.Recycle(asset);
    AssetPool.Unload();
}

void ResourceMod::UnloadUnusedAssets(bool performGc) {
    if (Mod::Core->EditorMode()) return;
    // This only leaves a request in two flags. Calls made before it is acted on merge into one,
    // and the last performGc replaces the earlier ones.
    _performGc = performGc;
    _unloadUnusedAssets = true;
}

void ResourceMod::UnloadScene(const std::string& assetName,
                              const SceneUnloadCallbacks& unloadCallbacks,
                              const std::any& userData) {
    if (assetName.empty()) return Log::Error("Scene asset name is invalid.");
    if (Mod::Core->EditorMode())
        return _editorLoader->UnloadScene(assetName, unloadCallbacks, userData);
    // The entry leaves the map as it is handed over, so a second call for the same scene finds
    // nothing and cannot give the same use back twice. A scene that is not in the map still goes
    // on to the engine's unload.
    if (const auto loaded = LoadedSceneMap.extract(assetName))
        AssetPool.Recycle(loaded.mapped().get());
    StartRoutine(UnloadSceneCo(assetName, unloadCallbacks, userData));
}

void ResourceMod::LoadBytes(std::string fileUri, LoadBytesCallback loadCallback) {
    LoadBytes(std::move(fileUri), std::move(loadCallback), engine::WebRequest::kMostBytesByDefault);
}

void ResourceMod::LoadBytes(std::string fileUri, LoadBytesCallback loadCallback,
                            int64_t mostBytes) {
    StartRoutine(LoadBytesCo(std::move(fileUri), std::move(loadCallback), mostBytes));
}

}  // namespace Bastrel
