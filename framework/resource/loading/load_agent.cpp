#include "framework/resource/loading/load_agent.h"

#include "engine/assets/scene_loader.h"
#include "framework/core/log.h"
#include "framework/resource/loading/pool_objects.h"

namespace Bastrel {

using engine::Format;
using Agent = ResourceMod::ResourceLoadAgent;

void Agent::Boot(std::shared_ptr<ResourceLoadTask> task) {
    _task = std::move(task);
    _task->StartTime = engine::DateTime::Now();
    _waitingType = ResourceLoadWaitingType::WaitForDependencyAsset;
    LoadDependencyAsset();
}

void Agent::Tick(float, float) {
    if (_task->Status != TaskStatus::Doing) return;
    UpdateLoadFile();
    UpdateLoadAsset();
    UpdateLoadScene();
    switch (_waitingType) {
        case ResourceLoadWaitingType::WaitForDependencyAsset: return LoadDependencyAsset();
        case ResourceLoadWaitingType::WaitForBundle: return LoadBundle();
        case ResourceLoadWaitingType::WaitForAsset: return LoadAsset();
        case ResourceLoadWaitingType::None: return;
    }
}

void Agent::Recycle() {
    _loadBundleFileAsyncRequest.reset();
    _loadAssetAsyncOperation.reset();
    _loadAssetAsyncRequest.reset();
    _task.reset();
}

void Agent::LoadDependencyAsset() {
    if (_task->HasFailed()) {
        _task->Status = TaskStatus::Error;
    } else if (_task->WasLoadDependencyFinish()) {
        _waitingType = ResourceLoadWaitingType::WaitForBundle;
        LoadBundle();
    }
}

void Agent::LoadBundle() {
    const BundleInfo& info = _task->BundleInfo;
    if (_resources.LoadingBundleNames.contains(info.BundleName)) return;
    // A copy of the read-write store that gave way since the task was made is not opened again.
    if (!info.StorageInReadOnly) {
        const BundleInfo* now = _resources.TryGetBundleInfo(info.BundleName);
        if (!now) return FailToOpen({});
        if (now->StorageInReadOnly || now->Crc != info.Crc) {
            _task->BundleInfo = *now;
            return LoadBundle();
        }
    }
    // The loads under way share one failure to open a shipped file, rather than each read it
    // again and name it again; it is opened anew once they have all ended.
    if (info.StorageInReadOnly && _resources.UnopenableBundleNames.contains(info.BundleName))
        return FailToOpen({});
    const std::string& name = info.BundleName.ToString();
    if (const BundleObject* pooled = _resources.BundlePool.Spawn(name)) {
        if (pooled->IsOf(info)) return UseBundle(pooled->Bundle);
        _resources.BundlePool.Recycle(pooled->Bundle.get());
    }
    _resources.LoadingBundleNames.insert(info.BundleName);
    _loadBundleFileAsyncRequest = engine::Bundle::OpenAsync(
        info.StorageInReadOnly ? _resources.ReadOnlyFile(name) : _resources.ReadWriteFile(name),
        info.Crc, BundleOffset);
}

void Agent::UseBundle(std::shared_ptr<engine::Bundle> bundle) {
    _task->Bundle = std::move(bundle);
    _waitingType = ResourceLoadWaitingType::WaitForAsset;
    LoadAsset();
}

void Agent::LoadAsset() {
    if (_resources.LoadingAssetNames.contains(_task->AssetName)) return;
    const std::string& name = _task->AssetName.ToString();
    if (const AssetObject* pooled = _task->IsScene() ? nullptr : _resources.AssetPool.Spawn(name)) {
        // The pooled entry has a use of the bundle already, and gives back only that one.
        _resources.BundlePool.Recycle(_task->Bundle.get());
        return Finish(AssetPtr(pooled->Asset));
    }
    _resources.LoadingAssetNames.insert(_task->AssetName);
    if (_task->IsScene()) {
        const size_t dot = name.find('.');
        _loadAssetAsyncOperation =
            engine::SceneLoader::LoadAsync(dot == 0 ? name : name.substr(0, dot));
    } else {
        _loadAssetAsyncRequest = _task->Bundle->LoadAsync(name);
    }
}

template <class Result>
Agent::Running<Result> Agent::Poll(Running<Result>& running, ResourceLoadStatus status) {
    if (!running || running->done) return std::exchange(running, nullptr);
    _task->LoadUpdate(status, running->Progress());
    return nullptr;
}

void Agent::UpdateLoadFile() {
    const auto ended = Poll(_loadBundleFileAsyncRequest, ResourceLoadStatus::LoadingBundleFromFile);
    if (!ended) return;
    const BundleInfo& info = _task->BundleInfo;
    _resources.LoadingBundleNames.erase(info.BundleName);
    if (ended->result) return BundleLoadCompleted(ended->result);
    if (info.StorageInReadOnly) {
        _resources.UnopenableBundleNames.insert(info.BundleName);
        return FailToOpen(ended->error);
    }
    // A downloaded copy that is damaged never opens: it gives way, once, to the shipped one, and
    // every load that waited for it follows. One that cannot be opened now, or whose bytes are
    // whole by its checksum, gives way for this start only, and is kept for the next.
    using enum ResourceMod::SittingOut;
    const BundleInfo* instead =
        _resources.PassOverReadWriteCopy(info, ended->error,
                                         ended->isOutOfReach        ? OutOfReach
                                         : ended->isUnusableContent ? ForItsContent
                                                                    : ForGood);
    if (instead) {
        _task->BundleInfo = *instead;
        return LoadBundle();
    }
    FailToOpen({});
}

void Agent::FailToOpen(const std::string& reason) {
    OnLoadError(ResourceLoadStatus::BundleNotExist,
                Format("Can not load asset bundle from file '{0}'.", _task->BundleInfo.BundleName),
                reason);
}

void Agent::BundleLoadCompleted(const std::shared_ptr<engine::Bundle>& bundle) {
    _resources.BundlePool.Register(std::make_unique<BundleObject>(_task->BundleInfo, bundle));
    _resources.BundlePool.Spawn(bundle.get());
    UseBundle(bundle);
}

void Agent::UpdateLoadAsset() {
    const auto ended = Poll(_loadAssetAsyncRequest, ResourceLoadStatus::LoadingAsset);
    if (!ended) return;
    if (ended->result) return RegisterAndFinish(ended->result);
    if (GiveWay(ended->error, ended->isOutOfReach)) return;
    OnLoadError(
        ResourceLoadStatus::AssetError,
        Format("Can not load asset '{0}' from asset bundle which is not exist.", _task->AssetName),
        ended->error);
}

void Agent::UpdateLoadScene() {
    const auto ended = Poll(_loadAssetAsyncOperation, ResourceLoadStatus::LoadingScene);
    if (!ended) return;
    const std::string& name = _task->AssetName.ToString();
    if (!ended->result) {
        if (GiveWay(ended->error, ended->isOutOfReach)) return;
        return OnLoadError(ResourceLoadStatus::SceneError,
                           Format("Can not load scene asset '{0}' from asset bundle.", name),
                           ended->error);
    }
    const auto dummy = std::make_shared<SceneDummy>();
    dummy->name = name;
    if (!_resources.LoadedSceneMap.insert_or_assign(name, dummy).second)
        Log::Warning("Scene {0} was loaded.", name);
    RegisterAndFinish(dummy);
}

// A copy in the read-write store opened whole by its checksum: an asset of it that does not load,
// or cannot be read now, is no sign that its file is damaged. The copy sits out this start, and
// the asset is loaded from the shipped copy instead. With none to load it from, only the asset
// fails: the rest of the copy still serves.
bool Agent::GiveWay(const std::string& reason, bool isOutOfReach) {
    const BundleInfo copy = _task->BundleInfo;
    if (copy.StorageInReadOnly || !_resources.ReadOnlyBundleInfos.contains(copy.BundleName))
        return false;
    _resources.LoadingAssetNames.erase(_task->AssetName);
    // Given back first, so that passing over closes the copy when nothing else holds it.
    _resources.BundlePool.Recycle(std::exchange(_task->Bundle, nullptr).get());
    using enum ResourceMod::SittingOut;
    const BundleInfo* instead =
        _resources.PassOverReadWriteCopy(copy, reason, isOutOfReach ? OutOfReach : ForItsContent);
    if (!instead) return false;
    _task->BundleInfo = *instead;
    _waitingType = ResourceLoadWaitingType::WaitForBundle;
    LoadBundle();
    return true;
}

void Agent::RegisterAndFinish(const AssetPtr& asset) {
    _resources.AssetPool.Register(std::make_unique<AssetObject>(
        _task->AssetName.ToString(), asset, _task->Bundle, _task->DependencyAssets));
    _resources.AssetPool.Spawn(asset.get());
    _resources.LoadingAssetNames.erase(_task->AssetName);
    Finish(asset);
}

void Agent::Finish(const AssetPtr& asset) {
    _waitingType = ResourceLoadWaitingType::None;
    _task->Status = TaskStatus::Done;
    // The callback may end the module, and with it this agent's hold on the task.
    std::shared_ptr(_task)->LoadSuccess(asset);
}

void Agent::OnLoadError(ResourceLoadStatus loadStatus, const std::string& message,
                        const std::string& reason) {
    if (_task->Bundle) {
        _resources.LoadingAssetNames.erase(_task->AssetName);
        _resources.BundlePool.Recycle(_task->Bundle.get());
    }
    if (!reason.empty()) Log::Warning(reason);
    _waitingType = ResourceLoadWaitingType::None;
    _task->Status = TaskStatus::Error;
    std::shared_ptr(_task)->LoadFailure(loadStatus, message);
}

}  // namespace Bastrel
