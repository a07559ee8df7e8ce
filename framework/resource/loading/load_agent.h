#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/scene.h"
#include "framework/resource/loading/load_task.h"

namespace Bastrel {

/// Takes a task through three waits: for its dependencies, for its bundle, for the asset itself.
/// An asset or bundle is read by one agent; the others wait and then take it from the pool.
class ResourceMod::ResourceLoadAgent final : public ITaskAgent<ResourceLoadTask> {
public:
    explicit ResourceLoadAgent(ResourceMod& resources) : _resources(resources) {}

    ResourceLoadTask* Task() const override { return _task.get(); }
    void Init() override {}
    void Boot(std::shared_ptr<ResourceLoadTask> task) override;
    void Tick(float elapseSeconds, float realElapseSeconds) override;
    void Recycle() override;
    void Exit() override {}

private:
    template <class Result>
    using Running = std::shared_ptr<engine::Request<Result>>;

    /// The request, dropped from `running`, once it has ended; until then it reports progress.
    template <class Result>
    Running<Result> Poll(Running<Result>& running, ResourceLoadStatus status);

    void LoadDependencyAsset();
    void LoadBundle();
    void LoadAsset();
    void UpdateLoadFile();
    void UpdateLoadAsset();
    void UpdateLoadScene();
    void FailToOpen(const std::string& reason);
    /// Loads the task's asset from the shipped copy when it failed in the read-write store's, which
    /// then sits out this start; false when the shipped build lacks the bundle, or it failed in
    /// the shipped copy.
    bool GiveWay(const std::string& reason, bool isOutOfReach);
    void BundleLoadCompleted(const std::shared_ptr<engine::Bundle>& bundle);
    void UseBundle(std::shared_ptr<engine::Bundle> bundle);
    void RegisterAndFinish(const AssetPtr& asset);
    void Finish(const AssetPtr& asset);
    void OnLoadError(ResourceLoadStatus loadStatus, const std::string& message,
                     const std::string& reason);

    ResourceMod& _resources;
    ResourceLoadWaitingType _waitingType = ResourceLoadWaitingType::None;
    Running<std::shared_ptr<engine::Bundle>> _loadBundleFileAsyncRequest;
    Running<engine::Ref<engine::Scene>> _loadAssetAsyncOperation;
    Running<AssetPtr> _loadAssetAsyncRequest;
    std::shared_ptr<ResourceLoadTask> _task;
};

}  // namespace Bastrel
