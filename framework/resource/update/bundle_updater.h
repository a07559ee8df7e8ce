#pragma once

#include <deque>

#include "framework/resource/resource_mod.h"
#include "framework/resource/web/download_mod.h"

namespace Bastrel {

/// One attempt to download a bundle.
struct ResourceMod::UpdateInfo {
    Bastrel::BundleName BundleName;
    int Length = 0;
    uint32_t Crc = 0;
    std::string Path;
    std::string Uri;
    int RetryCount = 0;  ///< Attempts that failed before this one.
};

/// Works off a queue of bundle downloads, one new one a frame, and tries each again when it fails.
/// A bundle is catalogued only when its file is whole. Destroying it stops its downloads.
class ResourceMod::BundleUpdater final : public engine::Object {
public:
    explicit BundleUpdater(ResourceMod& resources);
    ~BundleUpdater() override;

    int WaitingUpdateCount() const { return static_cast<int>(_updateWaitingInfo.size()); }
    int UpdatingCount() const { return static_cast<int>(_updating.size()); }

    void AddBundleToUpdate(UpdateInfo info) { _updateWaitingInfo.push_back(std::move(info)); }
    void BundleCheckComplete(bool needGenerateRwResourceList);

    /// Lets the downloads start. Warns before BundleCheckComplete.
    void DoUpdate();

    /// When the last download has ended, this has the module destroy the updater.
    void Tick();

private:
    struct Running {
        UpdateInfo info;
        bool rejected = false;  ///< Its failure is on its way, and no other report counts.
        bool landed = false;    ///< Its file is in its place.
    };

    /// Null unless that download is this updater's, and still counts.
    Running* Find(int taskId);

    void OnDownloadStart(const DownloadMod::StartEventArgs& e);
    void OnDownloadUpdate(const DownloadMod::UpdateEventArgs& e);
    void OnDownloadSuccess(const DownloadMod::SuccessEventArgs& e);
    void OnDownloadFailure(const DownloadMod::FailureEventArgs& e);

    bool RejectIfTooLong(int taskId, int length);
    void Reject(int taskId, const std::string& message);
    void DeleteDownload(const UpdateInfo& info);
    void GenerateReadWriteResourceList() const;

    ResourceMod& _resources;
    std::deque<UpdateInfo> _updateWaitingInfo;
    std::map<int, Running> _updating;  ///< By task id.
    bool _bundleCheckComplete = false;
    bool _updateAllowed = false;
};

}  // namespace Bastrel
