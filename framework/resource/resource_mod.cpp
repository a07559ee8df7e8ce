/*
 * Holds the catalogue of bundles and assets, drives loading and updating from the tick, and
 * decides what serves a bundle whose downloaded copy cannot be used. BundleInfos is the catalogue
 * in force, while ReadOnlyBundleInfos and ReadWriteBundleInfos tell what each store has. OnInit
 * hands this object to the checkers, the updater and the load agents. Passing over a copy edits
 * the catalogue in place, so the next lookup already gives the shipped one. Remote addresses are
 * built from RemoteResourceFolder as it stands at that moment, so the folder has to be set before
 * the internal version.
 */
#include "framework/resource/resource_mod.h"

#include <malloc.h>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "framework/core/core_mod.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/utility/path_utility.h"
#include "framework/resource/catalog/bundle_checker.h"
#include "framework/resource/loading/editor_loader.h"
#include "framework/resource/loading/load_agent.h"
#include "framework/resource/loading/pool_objects.h"
#include "framework/resource/update/level_bundle_checker.h"
#include "framework/resource/update/version_list_checker.h"

namespace Bastrel {
namespace {

using engine::Application;

// The result points into the map itself, so it must not be kept past the erasure of that entry.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The asset lookups ask this first, so an empty name gives a warning and null without a search.
bool IsValid(const ResourceName& assetName) {
    if (assetName.ToString().empty()) Log::Warning("Asset name is invalid.");
    return !assetName.ToString().empty();
}

// The empty text stands for a platform without a remote folder; SetUriPrefix turns it into
// InvalidId.
std::string_view RemoteFolderOf(engine::Platform platform) {
    switch (platform) {
        case engine::Platform::Android: return "android";
        case engine::Platform::IPhone: return "ios";
        case engine::Platform::WindowsEditor: return "windows";
        default: return {};
    }
}

}  // namespace

ENGINE_TYPE(ResourceMod, ModBase, _remoteHostRoot, _bundleUpdateRetryCount, _loadAgentCount,
            _editorLoader);

ResourceMod::ResourceMod() = default;
// Defined here because the header only forward-declares the types behind the unique_ptr members,
// and a unique_ptr cannot destroy an incomplete type.
ResourceMod::~ResourceMod() = default;

void ResourceMod::OnInit() {
    ReadOnlyPath = Application::ShippedDataPath();
    ReadWritePath = Application::DataPath();
    ApplicableVersion = Application::Version();
    _versionListChecker = std::make_unique<VersionListChecker>(*this);
    _bundleChecker = std::make_unique<BundleChecker>(*this);
    _bundleUpdater = std::make_unique<BundleUpdater>(*this);
    _levelBundleChecker = std::make_unique<LevelBundleChecker>(*this);
    AssetPool = Mod::ObjectPool->Create<AssetObject>("Assets Pool", true, true);
    BundlePool = Mod::ObjectPool->Create<BundleObject>("Bundles Pool", true, true);
    // The count is fixed here: with the default of 32 the pool gets 32 agents, and with zero it
    // gets none.
    for (int i = 0; i < _loadAgentCount; ++i)
        _loadPool.AddAgent(std::make_shared<ResourceLoadAgent>(*this));
}

void ResourceMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("ResourceMod.OnTick");
    // In editor mode the editor loader has the whole tick, and nothing below runs.
    if (Mod::Core->EditorMode()) return _editorLoader->Tick(elapseSeconds, realElapseSeconds);
    if (_bundleUpdater) _bundleUpdater->Tick();
    _loadPool.Tick(elapseSeconds, realElapseSeconds);
    // Once every load that was after it has ended, a mended file is opened again.
    if (_loadPool.WorkingAgentCount() == 0 && _loadPool.WaitingTaskCount() == 0)
        UnopenableBundleNames.clear();

    // Reading the flag also clears it, so several requests before one tick cost a single release.
    // The flag for the trim below is looked at only when a release was asked for.
    if (!std::exchange(_unloadUnusedAssets, false)) return;
    engine::Resources::ReleaseUnused();
    if (std::exchange(_performGc, false)) {
        const Profiler::Sample collection("ResourceMod.OnTick.GC.Collect");
        // Gives free heap memory back to the system, and so comes after the release that may have
        // freed some.
        malloc_trim(0);
    }
}

// The workers go before the tables they work on. Destroying the updater also takes its running
// downloads off the download queue.
void ResourceMod::OnExit() {
    _versionListChecker.reset();
    _bundleChecker.reset();
    _bundleUpdater.reset();
    _levelBundleChecker.reset();
    LoadingAssetNames.clear();
    LoadingBundleNames.clear();
    UnopenableBundleNames.clear();
    PassedOverBundleNames.clear();
    // Both start over, so a later start judges the store's list afresh and can warn once more.
    IsReadWriteResourceListUnread = _isUnreadListKeptWarned = false;
    BundleInfos.clear();
    AssetInfos.clear();
    AssetDependencyInfos.clear();
    ReadWriteBundleInfos.clear();
    ReadOnlyBundleInfos.clear();
    _loadPool.Destroy();
}

const BundleInfo* ResourceMod::TryGetBundleInfo(const BundleName& bundleName) const {
    return Find(BundleInfos, bundleName);
}

const AssetInfo* ResourceMod::TryGetAssetInfo(const ResourceName& assetName) const {
    return IsValid(assetName) ? Find(AssetInfos, assetName) : nullptr;
}

const AssetDependencyInfo* ResourceMod::TryGetAssetDependencyInfo(
    const ResourceName& assetName) const {
    return IsValid(assetName) ? Find(AssetDependencyInfos, assetName) : nullptr;
}

// `copy` must be the caller's own and not a reference to the catalogue entry, because that entry
// is overwritten or erased before `copy` is read for the last time.
const BundleInfo* ResourceMod::PassOverReadWriteCopy(const BundleInfo& copy,
                                                     std::string_view reason, SittingOut why) {
    const BundleName& name = copy.BundleName;
    const auto catalogued = BundleInfos.find(name);
    // Acts only while the catalogue still holds this very copy. A second report of it finds the
    // shipped entry, or none, and so neither warns nor deletes again; a newer download with
    // another checksum is left alone too.
    if (catalogued != BundleInfos.end() && !catalogued->second.StorageInReadOnly &&
        catalogued->second.Crc == copy.Crc) {
        const BundleCopy* shipped = Find(ReadOnlyBundleInfos, name);
        WarnGivingWay(name, reason, shipped != nullptr, why);
        if (why == SittingOut::ForGood) {
            // A link to the damaged bytes, or what came in the copy's place, is set aside.
            const std::string file = ReadWriteFile(name.ToString());
            if (ClearTheWay(ReadWritePath, file)) DeleteStoreFile(file);
            // The list is written only if it named the bundle, and after the erasure, since it is
            // written from this map.
            if (ReadWriteBundleInfos.erase(name) > 0) WriteReadWriteResourceList();
        } else {
            // The file and its entry in the store's list both stay, so a later start can try the
            // copy again.
            PassedOverBundleNames.insert(name);
        }
        if (shipped)
            catalogued->second = {name, shipped->Length, shipped->Crc, true};
        else
            BundleInfos.erase(catalogued);
        // An open copy that nothing uses would otherwise serve the next load in its place.
        BundlePool.Unload();
    }
    const BundleInfo* now = TryGetBundleInfo(name);
    // The store counts as well as the checksum. If both copies have checksum 7, the shipped one
    // still differs from `copy` by StorageInReadOnly and is returned; when the bundle has left the
    // catalogue, the result is null.
    const bool isOther =
        now && (now->StorageInReadOnly != copy.StorageInReadOnly || now->Crc != copy.Crc);
    return isOther ? now : nullptr;
}

void ResourceMod::WriteReadWriteResourceList() {
    // Written from a catalogue that lacks what it names, it would leave out every copy in it.
    if (IsReadWriteResourceListUnread) {
        // The exchange yields false only the first time, so later calls return without a word.
        if (!std::exchange(_isUnreadListKeptWarned, true))
            Log::Warning(
                "Read write resources list was not read at this start, and is kept as it is: what "
                "is downloaded now is not listed in it, and is fetched again at a later start.");
        return;
    }
    // The whole list is written anew from the map, so callers change the map first.
    WriteResourceList(ReadWriteFile(ResourceListFilename), ReadWriteBundleInfos);
}

// For OutOfReach with a shipped copy the text runs "cannot be read now, and the shipped copy is
// used instead at this start. Its file is kept as it is.", followed by the reason.
void ResourceMod::WarnGivingWay(const BundleName& bundleName, std::string_view reason,
                                bool hasShippedCopy, SittingOut why) {
    // What befalls the copy, and for how long the shipped one serves in its place.
    const auto [befalls, until] = [why]() -> std::pair<std::string_view, std::string_view> {
        switch (why) {
            case SittingOut::OutOfReach: return {"cannot be read now", " at this start"};
            case SittingOut::ForItsContent: return {"is not used at this start", ""};
            case SittingOut::ForGood: break;
        }
        return {"is dropped from it", ""};
    }();
    Log::Warning("The bundle '{0}' in the read-write store {1}, and {2}{3}. {4}{5}", bundleName,
                 befalls,
                 hasShippedCopy ? "the shipped copy is used instead"
                                : "there is no shipped copy to use instead",
                 hasShippedCopy ? until : "",
                 why == SittingOut::ForGood ? "" : "Its file is kept as it is. ", reason);
}

std::string ResourceMod::ReadOnlyFile(std::string_view name) const {
    return PathUtility::GetCombinePath(ReadOnlyPath, PathUtility::GetResourceNameWithSuffix(name));
}

std::string ResourceMod::ReadWriteFile(std::string_view name) const {
    return PathUtility::GetCombinePath(ReadWritePath, PathUtility::GetResourceNameWithSuffix(name));
}

// Uses UriPrefix as it is at the call, so an address made earlier does not follow a change of
// build.
std::string ResourceMod::RemoteFile(std::string_view name, uint32_t crc) const {
    return PathUtility::GetRemoteResourcePath(
        UriPrefix, PathUtility::GetResourceNameWithCrcAndSuffix(name, crc));
}

void ResourceMod::SetInternalVersion(int internalVersion) {
    // The number starts at 0: setting 5 derives the prefix, and setting 5 again leaves it as it
    // is.
    if (std::exchange(_internalVersion, internalVersion) != internalVersion)
        SetUriPrefix(internalVersion);
}

// Folder "main", version "1.0" and build 12 on Android give the host root followed by
// "downloadFile/main/1.0/12/android/". No slash is put after the host root, so it has to bring its
// own.
void ResourceMod::SetUriPrefix(int internalVersion) {
    const std::string_view platform = RemoteFolderOf(Application::GetPlatform());
    UriPrefix = platform.empty() ? std::string(InvalidId)
                                 : engine::Format("{0}downloadFile/{1}/{2}/{3}/{4}/",
                                                  _remoteHostRoot, RemoteResourceFolder,
                                                  ApplicableVersion, internalVersion, platform);
}

// Only BuildInfoUri is derived again here; UriPrefix keeps the folder it was built with until
// SetUriPrefix runs.
void ResourceMod::SetRemoteResourceFolder(std::string folder) {
    RemoteResourceFolder = std::move(folder);
    BuildInfoUri = engine::Format("{0}downloadFile/{1}/{2}/buildinfo.json", _remoteHostRoot,
                                  RemoteResourceFolder, ApplicableVersion);
}

}  // namespace Bastrel
