#pragma once

#include <set>

#include "framework/core/event/event_mod.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/task/task_pool.h"
#include "framework/resource/catalog/lists.h"
#include "framework/resource/loading/load_callbacks.h"

namespace engine {
class Bundle;
}

namespace Bastrel {

class EditorLoaderBase;

/// Knows which bundles there are, in the shipped read-only store and in the read-write store that
/// downloads fill, and loads assets and scenes from them. Nothing can be loaded before BundleCheck
/// has completed. Its events are in resource_events.h.
class ResourceMod final : public ModBase, public ListFormat {
public:
    static constexpr std::string_view InvalidId = "Unknown";

    using BundleUpdateType = Bastrel::BundleUpdateType;
    using BundleRwInfo = BundleCopy;

    enum class ResourceLoadStatus {
        Ok,
        NotInBundle,
        BundleNotExist,
        BundleTypeError,
        AssetError,
        SceneError,
        DependencyError,
        LoadingBytes,
        LoadingBundleFromFile,
        LoadingBundleFromMemory,
        LoadingAsset,
        LoadingScene,
        LoadBytesComplete,
        LoadBundleFromFileComplete,
        LoadBundleFromMemoryComplete,
        LoadAssetComplete,
        LoadSceneComplete,
    };
    enum class ResourceLoadWaitingType {
        None,
        WaitForDependencyAsset,
        WaitForBundle,
        WaitForAsset
    };

    class AssetLoadTask;
    class AssetObject;
    class BundleChecker;
    class BundleObject;
    class BundleUpdater;
    class LevelBundleChecker;
    class ResourceLoadAgent;
    class ResourceLoadTask;
    struct ResourceLoadTaskComparer;
    class SceneDummy;
    class SceneLoadTask;
    struct UpdateInfo;
    class VersionListChecker;

    static void Describe(engine::TypeBuilder<ResourceMod>& type);

    ResourceMod();
    ~ResourceMod() override;

    // Loading. What the catalogue lacks fails before the call returns; all else is reported from a
    // later tick. An empty name logs an error and is never reported.

    void LoadAsset(const std::string& assetName, const AssetLoadCallbacks& loadCallbacks,
                   const std::any& userData = {});

    /// Hands back one use of a loaded asset, and releases whatever nobody uses any more.
    void UnloadAsset(const engine::Asset* asset);
    void UnloadAsset(const AssetPtr& asset) { UnloadAsset(asset.get()); }

    /// At the next tick, has the engine free the assets that nothing refers to.
    void UnloadUnusedAssets(bool performGc);

    /// Loads it beside the other scenes.
    void LoadScene(const std::string& assetName, const SceneLoadCallbacks& loadCallbacks,
                   const std::any& userData = {});

    /// A scene that is not loaded is never reported.
    void UnloadScene(const std::string& assetName, const SceneUnloadCallbacks& unloadCallbacks,
                     const std::any& userData = {});

    /// Reads a whole file, from this machine or the web, and calls back in a later frame. Either
    /// fails past engine::WebRequest::kMostBytesByDefault, the most that a download brings, or
    /// past `mostBytes`.
    void LoadBytes(std::string fileUri, LoadBytesCallback loadCallback);
    void LoadBytes(std::string fileUri, LoadBytesCallback loadCallback, int64_t mostBytes);

    int TotalBundleLoadAgentCount() const { return _loadPool.TotalAgentCount(); }
    int FreeBundleLoadAgentCount() const { return _loadPool.FreeAgentCount(); }
    int WorkingBundleLoadAgentCount() const { return _loadPool.WorkingAgentCount(); }
    int WaitingBundleLoadTaskCount() const { return _loadPool.WaitingTaskCount(); }

    // The catalogue.

    /// Ends with BundleCheckCompleteEventArgs. Set Variant first. Only the first call counts.
    void BundleCheck();

    /// Null when there is no such entry; an empty asset name also warns.
    const BundleInfo* TryGetBundleInfo(const BundleName& bundleName) const;
    const AssetInfo* TryGetAssetInfo(const ResourceName& assetName) const;
    const AssetDependencyInfo* TryGetAssetDependencyInfo(const ResourceName& assetName) const;

    int AssetCount() const { return static_cast<int>(AssetInfos.size()); }
    int BundleCount() const { return static_cast<int>(BundleInfos.size()); }

    /// Why a copy in the read-write store sits out, and for how long.
    enum class SittingOut {
        OutOfReach,     ///< It cannot be opened or read now: kept, for a later start.
        ForItsContent,  ///< Whole by the lists, but what it holds cannot be used: kept.
        ForGood,        ///< Its bytes are damaged: it leaves the store and the store's list.
    };
    /// Takes a copy in the read-write store out of this start's catalogue, with a warning that
    /// gives `reason`. The shipped copy, when there is one, is catalogued in its place, and the
    /// next load that is not served by a copy still in use opens it; without one, nothing of the
    /// bundle can be loaded. Returns what the catalogue holds for the bundle now when that is not
    /// `copy`.
    const BundleInfo* PassOverReadWriteCopy(const BundleInfo& copy, std::string_view reason,
                                            SittingOut why);

    /// Writes ReadWriteBundleInfos as the store's resource list, unless that list was not read at
    /// this start: it is then kept as it is, with one warning.
    void WriteReadWriteResourceList();

    /// The path of "name.dat" in each store.
    std::string ReadOnlyFile(std::string_view name) const;
    std::string ReadWriteFile(std::string_view name) const;

    // Updating. The steps go in this order, around BundleCheck; one that comes too late warns.

    /// True when the version list of that resource build has to be downloaded: the local one is
    /// missing, or outdated or damaged, and is then deleted. False when it is the latest, and also
    /// when that cannot be told: a local list that cannot be read now is kept, and nothing is
    /// downloaded over it; so too in editor mode and after BundleCheck. Its length in bytes, when
    /// known, is that of the build information; a local list of another size is outdated without
    /// being read.
    bool VersionListCheck(int latestVersion, uint32_t versionListCrc, int versionListLength = 0);

    /// Downloads it, and ends in one of the two VersionListUpdate events. A download that grows
    /// past the length, when it is known, fails at once.
    void VersionListUpdate(uint32_t crc, int versionListLength = 0);

    /// Downloads what BundleCheck found missing, and ends in BunldeUpdateAllCompleteEventArgs.
    void UpdateBundles();

    /// The same for the bundles of one level. Starting ends any update that is running.
    void LevelBundleCheck(int level);
    void StartUpdateLevelBundle(int level);
    void StopUpdateLevelBundle();

    int BundleUpdateWaitingCount() const;
    int BundleUpdatingCount() const;

    /// The address of "name.checksum.dat" in the current resource build.
    std::string RemoteFile(std::string_view name, uint32_t crc) const;

    /// The number of the resource build in use; changing it derives UriPrefix again.
    int InternalVersion() const { return _internalVersion; }
    void SetInternalVersion(int internalVersion);
    void SetUriPrefix(int internalVersion);
    void SetRemoteResourceFolder(std::string folder);
    int BundleUpdateRetryCount() const { return _bundleUpdateRetryCount; }

    std::string ReadOnlyPath;
    std::string ReadWritePath;
    std::string UriPrefix;  ///< The remote folder of the resource build.
    std::string BuildInfoUri;
    std::string RemoteResourceFolder;
    std::string ApplicableVersion;
    std::string Variant;

    ByBundle<BundleInfo> BundleInfos;
    ByAsset<AssetInfo> AssetInfos;
    ByAsset<AssetDependencyInfo> AssetDependencyInfos;
    ByBundle<BundleRwInfo> ReadWriteBundleInfos;
    ByBundle<BundleCopy> ReadOnlyBundleInfos;  ///< The shipped resource list.

    ObjectPool<AssetObject> AssetPool;
    ObjectPool<BundleObject> BundlePool;
    std::map<std::string, AssetPtr, engine::IgnoreCaseLess> LoadedSceneMap;
    std::set<ResourceName, NameOrder<ResourceName>> LoadingAssetNames;
    std::set<BundleName, NameOrder<BundleName>> LoadingBundleNames;
    /// Shipped bundles that could not be opened: until every load under way has ended, each that
    /// needs one fails at once, without opening it again or naming it again.
    std::set<BundleName, NameOrder<BundleName>> UnopenableBundleNames;
    /// Bundles whose copy in the read-write store was passed over at this start. What was loaded
    /// of it before is of another build than what is loaded of the shipped copy after.
    std::set<BundleName, NameOrder<BundleName>> PassedOverBundleNames;
    /// The store's resource list is there, but was not read at this start: it could not be read
    /// now, or its version list sits out. What it names is not known.
    bool IsReadWriteResourceListUnread = false;

private:
    /// Where an asset can be loaded from, and what it needs first.
    struct Loadable {
        BundleInfo Bundle;
        std::vector<ResourceName> Dependencies;
    };

    void OnCreate() override { Mod::Resource.Claim(*this); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

    std::optional<Loadable> CheckAsset(const ResourceName& assetName) const;
    template <class LoadTask, class Callbacks>
    void LoadMainAsset(const ResourceName& assetName, const Callbacks& loadCallbacks,
                       const std::any& userData, std::string_view dependencyFailure);
    void LoadLevelAsset(const ResourceName& assetName, const SceneLoadCallbacks& loadCallbacks,
                        const std::any& userData);
    bool LoadDependencyAsset(const ResourceName& assetName,
                             const std::shared_ptr<ResourceLoadTask>& dependTask);

    void WarnGivingWay(const BundleName& bundleName, std::string_view reason, bool hasShippedCopy,
                       SittingOut why = SittingOut::ForGood);

    BundleUpdater& Updater();
    UpdateInfo DownloadOf(const BundleName& bundleName, int length, uint32_t crc) const;

    // What the workers report.
    void OnVersionListUpdateSuccess(const std::string& path, const std::string& uri);
    void OnVersionListUpdateFailure(const std::string& uri, const std::string& message);
    void OnBundleNeedUpdate(const BundleName& bundleName, int length, uint32_t crc);
    void OnBundleNeedUpdateDelay(const BundleName& bundleName, int length, uint32_t crc,
                                 const std::vector<int>& level);
    void OnBundleCheckComplete(int removedCount, int updateCount, int updateTotalLength);
    void OnLevelBundleCheckComplete(int level, bool needUpdate, int updateCount,
                                    int updateTotalLength);
    void OnLevelBundleNeedUpdate(const UpdateInfo& download);
    void OnBundleUpdateStart(const BundleName& bundleName, const std::string& path,
                             const std::string& uri, int length, int retryCount);
    void OnBundleUpdateChanged(const BundleName& bundleName, const std::string& path,
                               const std::string& uri, int length, int zipLength);
    void OnBundleUpdateSuccess(const BundleName& bundleName, const std::string& path,
                               const std::string& uri, int length, int zipLength);
    void OnBundleUpdateFailure(const BundleName& bundleName, const std::string& uri, int retryCount,
                               const std::string& message);
    void OnBundleUpdateAllComplete();

    std::string _remoteHostRoot;
    int _bundleUpdateRetryCount = 3;
    int _loadAgentCount = 32;
    engine::Ref<EditorLoaderBase> _editorLoader;

    int _internalVersion = 0;
    bool _unloadUnusedAssets = false;
    bool _performGc = false;
    bool _isUnreadListKeptWarned = false;
    std::unique_ptr<VersionListChecker> _versionListChecker;
    std::unique_ptr<BundleChecker> _bundleChecker;
    std::unique_ptr<BundleUpdater> _bundleUpdater;
    std::unique_ptr<LevelBundleChecker> _levelBundleChecker;
    TaskPool<ResourceLoadTask> _loadPool;
};

}  // namespace Bastrel
