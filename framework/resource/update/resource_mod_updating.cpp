// The resource module's requests to check and update, which it hands to its workers, and their
// reports.

#include "framework/core/core_mod.h"
#include "framework/resource/catalog/bundle_checker.h"
#include "framework/resource/update/level_bundle_checker.h"
#include "framework/resource/update/version_list_checker.h"

namespace Bastrel {
namespace {

/// Whether `worker` can take the request. One that has been released warns.
template <class Worker>
bool CanTake(const std::unique_ptr<Worker>& worker, std::string_view request) {
    if (Mod::Core->EditorMode()) return false;
    if (!worker) Log::Warning("{0} comes too late: there is nothing left for it to do.", request);
    return worker != nullptr;
}

}  // namespace

bool ResourceMod::VersionListCheck(int latestVersion, uint32_t versionListCrc,
                                   int versionListLength) {
    return CanTake(_versionListChecker, "VersionListCheck") &&
           _versionListChecker->DoCheck(latestVersion, versionListCrc, versionListLength);
}

void ResourceMod::VersionListUpdate(uint32_t crc, int versionListLength) {
    if (CanTake(_versionListChecker, "VersionListUpdate"))
        _versionListChecker->DoUpdate(crc, versionListLength);
}

void ResourceMod::BundleCheck() {
    if (CanTake(_bundleChecker, "BundleCheck")) _bundleChecker->DoCheck();
}

void ResourceMod::UpdateBundles() {
    if (CanTake(_bundleUpdater, "UpdateBundles")) _bundleUpdater->DoUpdate();
}

void ResourceMod::LevelBundleCheck(int level) {
    if (CanTake(_levelBundleChecker, "LevelBundleCheck")) _levelBundleChecker->DoCheck(level);
}

void ResourceMod::StartUpdateLevelBundle(int level) {
    if (!CanTake(_levelBundleChecker, "StartUpdateLevelBundle")) return;
    _bundleUpdater = std::make_unique<BundleUpdater>(*this);
    _levelBundleChecker->ReadyToUpdate(level);
    _bundleUpdater->BundleCheckComplete(false);
    _bundleUpdater->DoUpdate();
}

void ResourceMod::StopUpdateLevelBundle() {
    if (!Mod::Core->EditorMode()) _bundleUpdater.reset();
}

int ResourceMod::BundleUpdateWaitingCount() const {
    return _bundleUpdater ? _bundleUpdater->WaitingUpdateCount() : 0;
}

int ResourceMod::BundleUpdatingCount() const {
    return _bundleUpdater ? _bundleUpdater->UpdatingCount() : 0;
}

// A level's update may have come and gone while the check was running.
ResourceMod::BundleUpdater& ResourceMod::Updater() {
    if (!_bundleUpdater) _bundleUpdater = std::make_unique<BundleUpdater>(*this);
    return *_bundleUpdater;
}

ResourceMod::UpdateInfo ResourceMod::DownloadOf(const BundleName& bundleName, int length,
                                                uint32_t crc) const {
    const std::string& name = bundleName.ToString();
    return {bundleName, length, crc, ReadWriteFile(name), RemoteFile(name, crc)};
}

void ResourceMod::OnVersionListUpdateSuccess(const std::string& path, const std::string& uri) {
    Mod::Event->Fire(this, VersionListUpdateSuccessEventArgs::Make(path, uri));
}

void ResourceMod::OnVersionListUpdateFailure(const std::string& uri, const std::string& message) {
    Mod::Event->Fire(this, VersionListUpdateFailureEventArgs::Make(uri, message));
}

void ResourceMod::OnBundleNeedUpdate(const BundleName& bundleName, int length, uint32_t crc) {
    Updater().AddBundleToUpdate(DownloadOf(bundleName, length, crc));
}

void ResourceMod::OnBundleNeedUpdateDelay(const BundleName& bundleName, int length, uint32_t crc,
                                          const std::vector<int>& level) {
    _levelBundleChecker->AddNeedUpdateLevelBundle(level, DownloadOf(bundleName, length, crc));
}

void ResourceMod::OnBundleCheckComplete(int removedCount, int updateCount, int updateTotalLength) {
    _versionListChecker.reset();
    _bundleChecker.reset();
    Updater().BundleCheckComplete(removedCount > 0);
    if (updateCount <= 0) _bundleUpdater.reset();
    Mod::Event->Fire(
        this, BundleCheckCompleteEventArgs::Make(removedCount, updateCount, updateTotalLength));
}

void ResourceMod::OnLevelBundleCheckComplete(int level, bool needUpdate, int updateCount,
                                             int updateTotalLength) {
    Mod::Event->Fire(this, LevelBundleCheckCompleteEventArgs::Make(level, needUpdate, updateCount,
                                                                   updateTotalLength));
}

void ResourceMod::OnLevelBundleNeedUpdate(const UpdateInfo& download) {
    Updater().AddBundleToUpdate(download);
}

void ResourceMod::OnBundleUpdateStart(const BundleName& bundleName, const std::string& path,
                                      const std::string& uri, int length, int retryCount) {
    Mod::Event->Fire(this, BundleUpdateStartEventArgs::Make(bundleName.ToString(), path, uri,
                                                            length, retryCount));
}

void ResourceMod::OnBundleUpdateChanged(const BundleName& bundleName, const std::string& path,
                                        const std::string& uri, int length, int zipLength) {
    Mod::Event->Fire(this, BundleUpdateChangedEventArgs::Make(bundleName.ToString(), path, uri,
                                                              length, zipLength));
}

void ResourceMod::OnBundleUpdateSuccess(const BundleName& bundleName, const std::string& path,
                                        const std::string& uri, int length, int zipLength) {
    Mod::Event->Fire(this, BundleUpdateSuccessEventArgs::Make(bundleName.ToString(), path, uri,
                                                              length, zipLength));
}

void ResourceMod::OnBundleUpdateFailure(const BundleName& bundleName, const std::string& uri,
                                        int retryCount, const std::string& message) {
    Mod::Event->Fire(this,
                     BundleUpdateFailureEventArgs::Make(bundleName.ToString(), uri, retryCount,
                                                        _bundleUpdateRetryCount, message));
}

void ResourceMod::OnBundleUpdateAllComplete() {
    _bundleUpdater.reset();
    Mod::Event->Fire(this, BunldeUpdateAllCompleteEventArgs::Make());
}

}  // namespace Bastrel
