#include "framework/resource/catalog/bundle_checker.h"

#include <fcntl.h>

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "engine/base/files.h"
#include "engine/host/application.h"
#include "framework/core/log.h"
#include "framework/core/utility/path_utility.h"

namespace Bastrel {
namespace {

using engine::ByteReader;
using engine::ByteView;
using engine::DataError;

// Whether something may be there: what cannot be looked at now, as behind a closed folder, counts.
bool Exists(const std::string& path) {
    std::error_code unseen;
    return std::filesystem::exists(path, unseen) || unseen;
}

// A list that cannot be read now, as for want of permission or on a failing disk, may be whole: it
// is kept for a later start, and only one that was read and found damaged goes. What is not a file
// there was set aside before it was read, or cannot be, and stays.
bool IsDamage(engine::FileFault fault) { return fault == engine::FileFault::None; }

// What is not a file in the place of one of the store's lists (a folder, a named pipe, a link that
// leads nowhere) would fail their read at every start, and stand in the way of every rewrite: it
// is set aside once. A link to a list is read as the list.
void SetAsideWhatIsNotAList(const std::string& path) {
    SetAsideWhatIsNotAFile(path, engine::Links::Followed);
}

// A file URI always counts from the root, while a store may be named from the working folder.
std::string UriOf(const std::string& path) {
    std::error_code ignored;
    return PathUtility::GetRemotePath(
        engine::Contains(path, "://") ? path : std::filesystem::absolute(path, ignored).string());
}

template <class Info>
bool SetOnce(std::optional<Info>& slot, Info info) {
    if (slot) return false;
    slot = std::move(info);
    return true;
}

/// The bundles that one list names more than once. A list that names one a million times warns
/// once for it, with the count, rather than a million times.
class Repeats {
public:
    void Add(const BundleName& name) {
        const auto [count, isFirst] = _counts.try_emplace(name.ToString(), 1);
        if (isFirst) _names.push_back(name);
        ++count->second;
    }

    /// `warning` names the bundle as {0}; the count follows it.
    void Warn(std::string_view warning) const {
        for (const BundleName& name : _names)
            Log::Warning(std::string(warning) + " The list names it {1} times.", name,
                         _counts.at(name.ToString()));
    }

private:
    std::vector<BundleName> _names;
    std::unordered_map<std::string, int, engine::IgnoreCaseHash, engine::IgnoreCaseEqual> _counts;
};

/// The internal version and the bundles of the store's version list; nothing when it is damaged,
/// of another application, or older than the shipped one.
std::optional<std::pair<int, std::vector<BundleRecord>>> ReadStoreVersionList(
    ByteView bytes, const ResourceMod& resources) try {
    ByteReader reader(bytes);
    const auto version = ParseVersionListHeader(reader, resources.ApplicableVersion);
    if (!version || *version < resources.InternalVersion()) return std::nullopt;
    return std::pair(*version, ReadVersionListBody(reader, resources.Variant));
} catch (const DataError&) {
    return std::nullopt;
}

}  // namespace

using CheckInfo = ResourceMod::BundleChecker::CheckInfo;

/// The files at the top of a store, listed once: the bundles of a long list that are not there
/// then cost no call to the system each. A bundle in a folder of the store is always looked for,
/// and so is one whose file is listed in another letter case, as a store may ignore case.
class ResourceMod::BundleChecker::StoreFiles {
public:
    explicit StoreFiles(const std::string& folder) {
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable))
            _names.insert(entry.path().filename().string());
        if (unreadable) _listed = false;
    }

    bool MayHold(std::string_view bundle) const {
        return !_listed || bundle.find_first_of("/\\") != bundle.npos ||
               _names.contains(std::string(bundle) + ".dat");
    }

private:
    std::unordered_set<std::string, engine::IgnoreCaseHash, engine::IgnoreCaseEqual> _names;
    bool _listed = true;
};

bool CheckInfo::SetRemoteInfo(RemoteInfo info) { return SetOnce(_remoteInfo, std::move(info)); }
bool CheckInfo::SetReadOnlyInfo(LocalInfo info) { return SetOnce(_readOnlyInfo, info); }
bool CheckInfo::SetReadWriteInfo(LocalInfo info) { return SetOnce(_readWriteInfo, info); }

void CheckInfo::RefreshStatus(std::string_view variant) {
    const auto isCurrent = [this](const std::optional<LocalInfo>& copy) {
        return _remoteInfo && copy && copy->Crc == _remoteInfo->Crc;
    };
    if (!_remoteInfo)
        _status = CheckStatus::Disuse;
    else if (!BundleName.Matches(variant))
        _status = CheckStatus::Unavailable;
    else if (isCurrent(_readOnlyInfo))
        _status = CheckStatus::StorageInReadOnly;
    else if (isCurrent(_readWriteInfo))
        _status = CheckStatus::StorageInReadWrite;
    else if (_remoteInfo->UpdateType == BundleUpdateType::LevelOnly)
        _status = CheckStatus::NeedUpdateDelay;
    else
        _status = CheckStatus::NeedUpdate;

    const bool isOnlyCurrentCopy = isCurrent(_readWriteInfo) && !isCurrent(_readOnlyInfo);
    _needRemove = _readWriteInfo && !isOnlyCurrentCopy;
}

void CheckInfo::RefuseReadWriteCopy(std::string_view variant) {
    _readWriteInfo.reset();
    RefreshStatus(variant);
    _needRemove = true;
}

void ResourceMod::BundleChecker::DoCheck() {
    if (std::exchange(_started, true)) return;
    _roVersionListPath = _resources.ReadOnlyFile(VersionListFilename);
    _rwVersionListPath = _resources.ReadWriteFile(VersionListFilename);
    _roResourceListPath = _resources.ReadOnlyFile(ResourceListFilename);
    _rwResourceListPath = _resources.ReadWriteFile(ResourceListFilename);
    _roVersionListUri = UriOf(_roVersionListPath);
    _rwVersionListUri = UriOf(_rwVersionListPath);
    _roResourceListUri = UriOf(_roResourceListPath);
    _rwResourceListUri = UriOf(_rwResourceListPath);
    for (const std::string& path : {_rwVersionListPath, _rwResourceListPath,
                                    _rwResourceListPath + std::string(ListFormat::BackupSuffix)})
        SetAsideWhatIsNotAList(path);
    Fetch(_roVersionListUri, &BundleChecker::ParseReadOnlyVersionList);
}

void ResourceMod::BundleChecker::Fetch(const std::string& uri, Parser parse) {
    _resources.LoadBytes(uri, {this, parse}, MostListBytes);
}

void ResourceMod::BundleChecker::Abort() {
    // Without the shipped list no bundle can be found, and a start that waited for the check
    // would wait for good.
    engine::Application::Fail(
        "The game cannot start: the list of its shipped bundles cannot be read.");
}

void ResourceMod::BundleChecker::ParseReadOnlyVersionList(const std::string&, ByteView bytes,
                                                          const std::string& message,
                                                          engine::FileFault) {
    if (bytes.empty()) {
        Log::Error("ABORT: Read only version list load error, {0}", message);
        return Abort();
    }
    try {
        ByteReader reader(bytes);
        const auto version = ParseVersionListHeader(reader, _resources.ApplicableVersion);
        if (!version) {
            Log::Error("ABORT: Read only version list is invalid.");
            return Abort();
        }
        _resources.SetInternalVersion(*version);
        const ByteView body = reader.Take(reader.Remaining());
        _roStream.assign(body.begin(), body.end());
    } catch (const DataError&) {
        Log::Error("ABORT: Read only version list parse error.");
        return Abort();
    }
    if (Exists(_rwVersionListPath))
        Fetch(_rwVersionListUri, &BundleChecker::ParseReadWriteVersionList);
    else
        UseReadOnlyVersionList();
}

void ResourceMod::BundleChecker::ParseReadWriteVersionList(const std::string&, ByteView bytes,
                                                           const std::string& message,
                                                           engine::FileFault fault) {
    Verdict verdict = Verdict::Damaged;
    if (bytes.empty()) {
        Log::Warning("Read write version list load error, {0}", message);
        if (!IsDamage(fault)) verdict = Verdict::SitsOut;
    } else {
        verdict = JudgeReadWriteVersionList(bytes);
    }
    if (verdict == Verdict::Used) return FetchResourceLists();
    // Judged against the shipped list, the store's copies of a newer build would all be dropped.
    if (verdict == Verdict::SitsOut)
        _isStoreSittingOut = true;
    else
        DeleteStoreFile(_rwVersionListPath);
    UseReadOnlyVersionList();
}

ResourceMod::BundleChecker::Verdict ResourceMod::BundleChecker::JudgeReadWriteVersionList(
    ByteView bytes) {
    auto list = ReadStoreVersionList(bytes, _resources);
    if (!list) {
        Log::Warning("Read write version list is invalid");
        return Verdict::Damaged;
    }
    auto& [version, bundles] = *list;
    // Whole as it is, it may be of a build that this application cannot play: it is not deleted,
    // which would take every download with it.
    if (const std::string lacking = WhatItLacks(bundles); !lacking.empty()) {
        Log::Warning("Read write version list is not used at this start, and is kept as it is: {0}",
                     lacking);
        return Verdict::SitsOut;
    }
    ParseVersionListBody(std::move(bundles));
    _resources.SetInternalVersion(version);
    return Verdict::Used;
}

const std::vector<BundleRecord>& ResourceMod::BundleChecker::ShippedBundles() {
    if (!_roBundles) {
        ByteReader reader(_roStream);
        _roBundles = ReadVersionListBody(reader, _resources.Variant);
    }
    return *_roBundles;
}

std::vector<BundleRecord> ResourceMod::BundleChecker::TakeShippedBundles() {
    ShippedBundles();
    return std::move(*std::exchange(_roBundles, std::nullopt));
}

// An asset that the store's list leaves out, or puts in another bundle, would be in no bundle
// that can give way to the shipped copy when it fails to load, at every start. Assets and bundles
// that it adds are a newer build's. A shipped list that cannot be read has nothing to hold.
std::string ResourceMod::BundleChecker::WhatItLacks(std::span<const BundleRecord> stored) try {
    const std::vector<BundleRecord>& shipped = ShippedBundles();
    std::unordered_map<std::string, const BundleName*, engine::IgnoreCaseHash,
                       engine::IgnoreCaseEqual>
        holders;
    for (const BundleRecord& bundle : stored)
        if (bundle.Name.Matches(_resources.Variant))
            for (const auto& asset : bundle.Assets)
                holders.emplace(asset.Name.ToString(), &bundle.Name);
    std::string first;
    int64_t more = 0;
    for (const BundleRecord& bundle : shipped) {
        if (!bundle.Name.Matches(_resources.Variant)) continue;
        for (const auto& asset : bundle.Assets) {
            const auto holder = holders.find(asset.Name.ToString());
            if (holder != holders.end() && *holder->second == bundle.Name) continue;
            if (first.empty())
                first = engine::Format("it lacks the asset '{0}' of the bundle '{1}'", asset.Name,
                                       bundle.Name);
            else
                ++more;
        }
    }
    if (first.empty()) return first;
    return more == 0
               ? first + ", which the shipped list has."
               : engine::Format("{0}, and {1} more, which the shipped list has.", first, more);
} catch (const DataError&) {
    return {};
}

void ResourceMod::BundleChecker::UseReadOnlyVersionList() {
    try {
        ParseVersionListBody(TakeShippedBundles());
    } catch (const DataError&) {
        Log::Error("ABORT: Read only version list parse error.");
        return Abort();
    }
    FetchResourceLists();
}

// The whole body is read before any of it is used, so a list that fails leaves no trace.
void ResourceMod::BundleChecker::ParseVersionListBody(std::vector<BundleRecord> bundles) {
    Repeats repeats;
    for (BundleRecord& bundle : bundles) {
        CheckInfo& info = GetOrAddCheckInfo(bundle.Name);
        if (!info.SetRemoteInfo(
                {bundle.UpdateType, std::move(bundle.Level), bundle.Length, bundle.Crc}))
            repeats.Add(info.BundleName);
        if (!bundle.Name.Matches(_resources.Variant)) bundle.Assets.clear();
        ProcessAssetInfo(bundle.Name, bundle.Assets);
    }
    repeats.Warn("You must set version info of '{0}' only once.");
    int64_t unnamed = 0;
    for (BundleRecord& bundle : bundles)
        for (auto& asset : bundle.Assets) unnamed += ProcessAssetDependencyInfo(std::move(asset));
    if (unnamed == 1) Log::Warning("Asset name is invalid.");
    if (unnamed > 1) Log::Warning("Asset name is invalid: {0} dependencies have none.", unnamed);
}

void ResourceMod::BundleChecker::ProcessBundleInfo(const BundleName& bundleName, int length,
                                                   uint32_t crc, bool storageInReadOnly) {
    _resources.BundleInfos[bundleName] = {bundleName, length, crc, storageInReadOnly};
}

void ResourceMod::BundleChecker::ProcessAssetInfo(const BundleName& bundleName,
                                                  std::span<const BundleRecord::Asset> assets) {
    for (const auto& asset : assets) _resources.AssetInfos[asset.Name] = {asset.Name, bundleName};
}

// A name that is empty is in no bundle. It is not looked up, which would warn for each.
int64_t ResourceMod::BundleChecker::ProcessAssetDependencyInfo(BundleRecord::Asset asset) {
    AssetDependencyInfo info{asset.Name};
    int64_t unnamed = 0;
    for (ResourceName& name : asset.Dependencies) {
        const bool isUnnamed = name.ToString().empty();
        unnamed += isUnnamed;
        const bool catalogued = !isUnnamed && _resources.TryGetAssetInfo(name) != nullptr;
        (catalogued ? info.DependencyAssetNames : info.ScatteredDependencyAssetNames)
            .push_back(std::move(name));
    }
    _resources.AssetDependencyInfos[asset.Name] = std::move(info);
    return unnamed;
}

void ResourceMod::BundleChecker::FetchResourceLists() {
    RecoverResourceList(_rwResourceListPath);
    if (!Exists(_rwResourceListPath))
        _rwResourceListReady = true;
    else if (_isStoreSittingOut)
        _rwResourceListReady = _resources.IsReadWriteResourceListUnread = true;
    else
        Fetch(_rwResourceListUri, &BundleChecker::ParseReadWriteResourceList);
    Fetch(_roResourceListUri, &BundleChecker::ParseReadOnlyResourceList);
}

void ResourceMod::BundleChecker::ParseReadOnlyResourceList(const std::string&, ByteView bytes,
                                                           const std::string& message,
                                                           engine::FileFault) {
    if (std::exchange(_roResourceListReady, true))
        return Log::Warning("Read only resources list has been parsed.");
    if (bytes.empty())
        Log::Warning("Read only resources list load error, {0}", message);
    else if (!ParseResourceList(bytes, true))
        Log::Error("Read only resources list is invalid.");
    RefreshStatus();
}

void ResourceMod::BundleChecker::ParseReadWriteResourceList(const std::string&, ByteView bytes,
                                                            const std::string& message,
                                                            engine::FileFault fault) {
    if (std::exchange(_rwResourceListReady, true))
        return Log::Warning("Read write resources list has been parsed.");
    if (bytes.empty() && !message.empty()) {
        Log::Warning("Read write resources list load error, {0}", message);
        if (IsDamage(fault)) DeleteStoreFile(_rwResourceListPath);
        _resources.IsReadWriteResourceListUnread = fault == engine::FileFault::OutOfReach;
    } else if (!bytes.empty() && !ParseResourceList(bytes, false)) {
        Log::Warning("Read write resources list is invalid.");
        DeleteStoreFile(_rwResourceListPath);
    }
    RefreshStatus();
}

bool ResourceMod::BundleChecker::ParseResourceList(ByteView bytes, bool readOnly) {
    Repeats repeats;
    if (readOnly) {
        const bool valid = ReadResourceList(bytes, [&](const BundleName& name, BundleCopy copy) {
            _resources.ReadOnlyBundleInfos.emplace(name, copy);
            CheckInfo& info = GetOrAddCheckInfo(name);
            if (!info.SetReadOnlyInfo(copy)) repeats.Add(info.BundleName);
        });
        repeats.Warn("You must set readonly info of '{0}' only once.");
        return valid;
    }
    // The store's list is deleted when it fails, so none of it is used then: the copies it names
    // are judged as absent, like those of a store without a list.
    std::vector<std::pair<BundleName, BundleCopy>> copies;
    if (!ReadResourceList(bytes, [&](const BundleName& name, BundleCopy copy) {
            copies.emplace_back(name, copy);
        }))
        return false;
    for (const auto& [name, copy] : copies) {
        // The catalogue of copies is empty before this list, so it refuses the same repeats.
        _resources.ReadWriteBundleInfos.emplace(name, copy);
        CheckInfo& info = GetOrAddCheckInfo(name);
        if (!info.SetReadWriteInfo(copy)) repeats.Add(info.BundleName);
    }
    repeats.Warn("You must set read-write info of '{0}' only once.");
    repeats.Warn("Bundle info '{0}' is already exist.");
    return true;
}

CheckInfo& ResourceMod::BundleChecker::GetOrAddCheckInfo(const BundleName& name) {
    const auto [found, isNew] = _checkInfoByName.try_emplace(name.ToString());
    if (isNew) found->second = &_checkInfos.emplace_back(name);
    return *found->second;
}

// A copy that is missing, cut short or not a file would fail every load of it, at every start.
// One that cannot be opened now is no sign of damage: the load that needs it passes it over for
// that start only. Its checksum is left to the first load, which reads the whole file anyway.
void ResourceMod::BundleChecker::RefuseIfNotWhole(CheckInfo& info, const StoreFiles& stored) {
    const std::string& name = info.BundleName.ToString();
    const int expected = info.ReadWrite()->Length;
    std::string reason = "Its file is missing.";
    if (stored.MayHold(name)) {
        const engine::OpenedFile opened =
            engine::OpenRegularFile(_resources.ReadWriteFile(name), O_RDONLY);
        if (opened.fault == engine::FileFault::OutOfReach) return;
        if (opened && opened.size == static_cast<size_t>(expected)) return;
        if (opened)
            reason = engine::Format("Its file has {0} bytes, not {1}.", opened.size, expected);
        else if (opened.fault == engine::FileFault::NotAFile)
            reason = engine::Format("Its file cannot be used: {0}.", opened.reason);
    }
    _resources.WarnGivingWay(info.BundleName, reason, info.ReadOnly() != nullptr);
    info.RefuseReadWriteCopy(_resources.Variant);
}

// Until its download arrives, a bundle that needs one loads from the shipped copy, if there is
// one: of an older build, but far better than none.
void ResourceMod::BundleChecker::StandIn(const CheckInfo& info) {
    if (const CheckInfo::LocalInfo* shipped = info.ReadOnly())
        ProcessBundleInfo(info.BundleName, shipped->Length, shipped->Crc, true);
}

// What is not a file where the store keeps a bundle that is to be fetched or removed (a folder, a
// named pipe, a link) would stand in the way of every download of it, at every start, and is no
// copy to delete: it is set aside once, and the bundle is then fetched as a missing one. So is a
// link in the place of a folder on the way, which leads out of the store.
void ResourceMod::BundleChecker::ClearPlace(const CheckInfo& info, const StoreFiles& stored) {
    const std::string& name = info.BundleName.ToString();
    const bool isFetched =
        info.Status() == CheckStatus::NeedUpdate || info.Status() == CheckStatus::NeedUpdateDelay;
    if ((!isFetched && !info.NeedRemove()) || !stored.MayHold(name)) return;
    const std::string path = _resources.ReadWriteFile(name);
    if (!ClearTheWay(_resources.ReadWritePath, path)) return;
    if (info.NeedRemove())
        DeleteStoreFile(path);
    else
        SetAsideWhatIsNotAFile(path);
}

void ResourceMod::BundleChecker::RefreshStatus() {
    if (!_roResourceListReady || !_rwResourceListReady) return;
    int removedCount = 0;
    int updateCount = 0;
    int64_t updateTotalLength = 0;
    const StoreFiles stored(_resources.ReadWritePath);
    for (CheckInfo& info : _checkInfos) {
        info.RefreshStatus(_resources.Variant);
        if (info.Status() == CheckStatus::StorageInReadWrite) RefuseIfNotWhole(info, stored);
        const BundleName& name = info.BundleName;
        switch (info.Status()) {
            case CheckStatus::NeedUpdate:
                ++updateCount;
                updateTotalLength += info.Remote().Length;
                _resources.OnBundleNeedUpdate(name, info.Remote().Length, info.Remote().Crc);
                StandIn(info);
                break;
            case CheckStatus::NeedUpdateDelay:
                _resources.OnBundleNeedUpdateDelay(name, info.Remote().Length, info.Remote().Crc,
                                                   info.Remote().Level);
                StandIn(info);
                break;
            case CheckStatus::StorageInReadOnly:
            case CheckStatus::StorageInReadWrite:
                ProcessBundleInfo(name, info.Remote().Length, info.Remote().Crc,
                                  info.Status() == CheckStatus::StorageInReadOnly);
                break;
            default: break;
        }
        ClearPlace(info, stored);
        if (!info.NeedRemove()) continue;
        ++removedCount;
        _resources.ReadWriteBundleInfos.erase(name);
    }
    _resources.OnBundleCheckComplete(
        removedCount, updateCount,
        static_cast<int>(std::min<int64_t>(updateTotalLength, INT32_MAX)));
}

}  // namespace Bastrel
