/*
 * Downloads the queued bundles, tries each one out and enters it in the catalogue and the store's
 * list. Nothing starts until BundleCheckComplete and then DoUpdate have been called; after that
 * each Tick moves at most one bundle from the waiting queue to _updating, which is keyed by
 * download task. The download events finish the entry. Every failure, whether the downloader's or
 * one raised by Reject, ends in OnDownloadFailure, which queues the bundle again until its retries
 * are spent.
 */
#include "framework/resource/update/bundle_updater.h"

#include "engine/assets/bundle.h"
#include "framework/core/utility/path_utility.h"

namespace Bastrel {

// The handlers are not tied to one task, so each looks up the task id and ignores downloads that
// are not the updater's.
ResourceMod::BundleUpdater::BundleUpdater(ResourceMod& resources) : _resources(resources) {
    Mod::Event->Subscribe(this, &BundleUpdater::OnDownloadStart);
    Mod::Event->Subscribe(this, &BundleUpdater::OnDownloadUpdate);
    Mod::Event->Subscribe(this, &BundleUpdater::OnDownloadSuccess);
    Mod::Event->Subscribe(this, &BundleUpdater::OnDownloadFailure);
}

ResourceMod::BundleUpdater::~BundleUpdater() {
    // The download mod may be gone before this object at exit; otherwise the running tasks are
    // removed, so none goes on without its owner.
    if (!Mod::Download) return;
    for (const auto& [taskId, running] : _updating) Mod::Download->RemoveTask(taskId);
}

void ResourceMod::BundleUpdater::BundleCheckComplete(bool needGenerateRwResourceList) {
    _bundleCheckComplete = true;
    if (needGenerateRwResourceList) GenerateReadWriteResourceList();
}

// Only opens the gate: the first download starts from a later Tick.
void ResourceMod::BundleUpdater::DoUpdate() {
    if (!_bundleCheckComplete) return Log::Warning("You must check bundle complete first.");
    _updateAllowed = true;
}

void ResourceMod::BundleUpdater::Tick() {
    const Profiler::Sample sample("ResourceMod.BundleUpdater.Tick");
    if (!_updateAllowed) return;
    if (_updateWaitingInfo.empty()) {
        // An empty queue is not the end, since a running download can still fail and be queued
        // again.
        if (!_updating.empty()) return;
        PathUtility::RemoveEmptyDirectory(_resources.ReadWritePath);
        return _resources.OnBundleUpdateAllComplete();
    }
    if (Mod::Download->FreeAgentCount() == 0) return;
    // Copied, because pop_front destroys the element that front refers to.
    const UpdateInfo info = _updateWaitingInfo.front();
    _updateWaitingInfo.pop_front();
    const int taskId = Mod::Download->AddTask(info.Path, info.Uri, info, info.Length);
    // Entered even when the task was refused, since Reject looks the entry up by its id and the
    // failure then goes through the usual retries.
    _updating.emplace(taskId, Running{info});
    if (taskId == Task::InvalidId) Reject(taskId, "The download was refused.");
}

// A rejected task counts as unknown here, so its late events are ignored. OnDownloadFailure goes
// to the map directly, because it has to reach rejected entries too.
ResourceMod::BundleUpdater::Running* ResourceMod::BundleUpdater::Find(int taskId) {
    const auto found = _updating.find(taskId);
    return found == _updating.end() || found->second.rejected ? nullptr : &found->second;
}

void ResourceMod::BundleUpdater::OnDownloadStart(const DownloadMod::StartEventArgs& e) {
    const Running* running = Find(e.TaskId);
    if (!running) return;
    const UpdateInfo& info = running->info;
    _resources.OnBundleUpdateStart(info.BundleName, e.Path, e.Uri, info.Length, info.RetryCount);
}

void ResourceMod::BundleUpdater::OnDownloadUpdate(const DownloadMod::UpdateEventArgs& e) {
    const Running* running = Find(e.TaskId);
    if (!running || RejectIfTooLong(e.TaskId, e.Length)) return;
    _resources.OnBundleUpdateChanged(running->info.BundleName, e.Path, e.Uri, e.Length,
                                     running->info.Length);
}

void ResourceMod::BundleUpdater::OnDownloadSuccess(const DownloadMod::SuccessEventArgs& e) {
    Running* running = Find(e.TaskId);
    if (!running) return;
    // Set before the checks, so that a rejection from here on deletes the file that has arrived.
    running->landed = true;
    if (RejectIfTooLong(e.TaskId, e.Length)) return;
    // Copied because the entry is erased below, while its values are needed to the end.
    const UpdateInfo info = running->info;
    try {
        // Once in the resource list it counts as current, and would never be fetched again.
        engine::Bundle::Open(e.Path, info.Crc, BundleOffset);
    } catch (const engine::DataError& failure) {
        return Reject(e.TaskId, failure.what());
    }
    // Not earlier, as Reject still needs the entry.
    _updating.erase(e.TaskId);

    const BundleName& name = info.BundleName;
    // The shipped copy that stood in for it meanwhile is no surprise.
    const BundleInfo* before = _resources.TryGetBundleInfo(name);
    if (before && !before->StorageInReadOnly)
        Log::Warning("Resource info '{0}' is already exist.", name);
    // The last value marks the copy as one in the read-write store, so it replaces a shipped entry
    // of the same name.
    _resources.BundleInfos.insert_or_assign(name, BundleInfo{name, info.Length, info.Crc, false});
    if (!_resources.ReadWriteBundleInfos.insert_or_assign(name, BundleRwInfo{info.Length, info.Crc})
             .second)
        Log::Warning("Read-write resource info '{0}' is already exist.", name);
    // Written after each bundle and not once at the end, so an update that breaks off keeps what
    // it has finished.
    GenerateReadWriteResourceList();
    _resources.OnBundleUpdateSuccess(name, e.Path, e.Uri, info.Length, info.Length);
}

void ResourceMod::BundleUpdater::OnDownloadFailure(const DownloadMod::FailureEventArgs& e) {
    // Taking the entry out makes a second failure event for the same task do nothing.
    auto ended = _updating.extract(e.TaskId);
    if (!ended) return;
    UpdateInfo& info = ended.mapped().info;
    // One that failed before it landed left nothing of its own: what is there is kept.
    if (ended.mapped().landed) DeleteDownload(info);
    // With a limit of 3 and a count that starts at 0, the first three failures queue the bundle
    // again and the fourth is reported.
    if (info.RetryCount < _resources.BundleUpdateRetryCount()) {
        ++info.RetryCount;
        return AddBundleToUpdate(std::move(info));
    }
    _resources.OnBundleUpdateFailure(info.BundleName, e.Uri, info.RetryCount, e.Message);
}

// The task must be listed and not yet rejected, because the result of Find is used unchecked. If
// 1000 is expected, 1000 passes and 1001 is rejected; a shorter length passes here.
bool ResourceMod::BundleUpdater::RejectIfTooLong(int taskId, int length) {
    const int expected = Find(taskId)->info.Length;
    if (length <= expected) return false;
    Reject(taskId, engine::Format("When download update, downloaded length is larger than length, "
                                  "need '{0}', but current '{1}'.",
                                  expected, length));
    return true;
}

// Ends a task by firing the same event as a failed download. The entry stays in _updating until
// that is handled, which keeps Tick from reporting the update complete too soon.
void ResourceMod::BundleUpdater::Reject(int taskId, const std::string& message) {
    Running& running = *Find(taskId);
    running.rejected = true;
    Mod::Download->RemoveTask(taskId);
    const UpdateInfo& info = running.info;
    Mod::Event->Fire(
        this, DownloadMod::FailureEventArgs::Make(taskId, info.Path, info.Uri, message, info));
}

void ResourceMod::BundleUpdater::DeleteDownload(const UpdateInfo& info) {
    // It is catalogued only when it was queued twice and the other download has succeeded.
    if (_resources.ReadWriteBundleInfos.erase(info.BundleName) > 0) {
        // Both maps and the written list stop naming the bundle before its file goes, so a break
        // in between leaves an unlisted file and not a listed one that is missing.
        _resources.BundleInfos.erase(info.BundleName);
        GenerateReadWriteResourceList();
    }
    // What is not a file there is no download, and is set aside rather than deleted.
    if (ClearTheWay(_resources.ReadWritePath, info.Path)) DeleteStoreFile(info.Path);
}

// A store list that was not read at this start is kept, not written after each success.
void ResourceMod::BundleUpdater::GenerateReadWriteResourceList() const {
    _resources.WriteReadWriteResourceList();
}

}  // namespace Bastrel
