#pragma once

#include <deque>
#include <unordered_map>

#include "framework/resource/resource_mod.h"

namespace Bastrel {

/// Reads the lists of both stores, decides where each bundle is to be loaded from or whether it
/// must be downloaded, deletes stale copies and fills the catalogue.
class ResourceMod::BundleChecker final : public engine::Object {
public:
    enum class CheckStatus {
        Unknown,
        NeedUpdate,
        NeedUpdateDelay,
        StorageInReadOnly,
        StorageInReadWrite,
        Unavailable,  ///< Of another variant.
        Disuse,       ///< Not in the version list.
    };

    /// What the three lists say of one bundle. Each may say it once; a list that names a bundle
    /// again warns once for it, with the number of times.
    class CheckInfo {
    public:
        struct RemoteInfo {
            BundleUpdateType UpdateType = BundleUpdateType::Unknown;
            std::vector<int> Level;
            int Length = 0;
            uint32_t Crc = 0;
        };
        using LocalInfo = BundleCopy;

        explicit CheckInfo(Bastrel::BundleName name) : BundleName(std::move(name)) {}

        /// Each stores the first information given, and is false for any later one.
        bool SetRemoteInfo(RemoteInfo info);
        bool SetReadOnlyInfo(LocalInfo info);
        bool SetReadWriteInfo(LocalInfo info);
        void RefreshStatus(std::string_view variant);

        /// Judges it again as if the read-write store did not hold it, and has that copy deleted.
        void RefuseReadWriteCopy(std::string_view variant);

        /// Only for a bundle that is in the version list.
        const RemoteInfo& Remote() const { return _remoteInfo.value(); }
        /// Null when that store's list does not name it.
        const LocalInfo* ReadOnly() const { return _readOnlyInfo ? &*_readOnlyInfo : nullptr; }
        const LocalInfo* ReadWrite() const { return _readWriteInfo ? &*_readWriteInfo : nullptr; }
        CheckStatus Status() const { return _status; }
        /// Whether its read-write copy is to be deleted.
        bool NeedRemove() const { return _needRemove; }

        Bastrel::BundleName BundleName;

    private:
        std::optional<RemoteInfo> _remoteInfo;
        std::optional<LocalInfo> _readOnlyInfo;
        std::optional<LocalInfo> _readWriteInfo;
        CheckStatus _status = CheckStatus::Unknown;
        bool _needRemove = false;
    };

    explicit BundleChecker(ResourceMod& resources) : _resources(resources) {}

    /// Starts the check; later calls do nothing. It ends by destroying this checker.
    void DoCheck();

private:
    using Parser = void (BundleChecker::*)(const std::string&, engine::ByteView, const std::string&,
                                           engine::FileFault);

    void Fetch(const std::string& uri, Parser parse);
    void ParseReadOnlyVersionList(const std::string& fileUri, engine::ByteView bytes,
                                  const std::string& message, engine::FileFault fault);
    void ParseReadWriteVersionList(const std::string& fileUri, engine::ByteView bytes,
                                   const std::string& message, engine::FileFault fault);
    void ParseReadOnlyResourceList(const std::string& fileUri, engine::ByteView bytes,
                                   const std::string& message, engine::FileFault fault);
    void ParseReadWriteResourceList(const std::string& fileUri, engine::ByteView bytes,
                                    const std::string& message, engine::FileFault fault);

    /// What becomes of the store's version list once it is read.
    enum class Verdict {
        Used,
        Damaged,  ///< Not to be used at any start: damaged, of another application, or older.
        SitsOut,  ///< Whole, but not to be used at this start: it is kept for a later one.
    };
    /// Warns once, saying why, unless it is used.
    Verdict JudgeReadWriteVersionList(engine::ByteView bytes);
    /// What the store's list lacks of the shipped one, as a clause that names it; empty if none.
    std::string WhatItLacks(std::span<const BundleRecord> stored);
    /// Read the first time it is asked for. Throws engine::DataError when it cannot be read.
    const std::vector<BundleRecord>& ShippedBundles();
    /// The same, for the catalogue to keep: none is left behind.
    std::vector<BundleRecord> TakeShippedBundles();
    void UseReadOnlyVersionList();
    /// Ends the check, and the application with it.
    static void Abort();
    void ParseVersionListBody(std::vector<BundleRecord> bundles);
    void ProcessBundleInfo(const BundleName& bundleName, int length, uint32_t crc,
                           bool storageInReadOnly);
    void ProcessAssetInfo(const BundleName& bundleName,
                          std::span<const BundleRecord::Asset> assets);
    /// How many of its dependencies have no name.
    int64_t ProcessAssetDependencyInfo(BundleRecord::Asset asset);
    void FetchResourceLists();
    bool ParseResourceList(engine::ByteView bytes, bool readOnly);
    /// Found by its name, in constant time however many the lists name.
    CheckInfo& GetOrAddCheckInfo(const BundleName& name);
    class StoreFiles;
    void RefuseIfNotWhole(CheckInfo& info, const StoreFiles& stored);
    void StandIn(const CheckInfo& info);
    void ClearPlace(const CheckInfo& info, const StoreFiles& stored);
    void RefreshStatus();

    ResourceMod& _resources;
    std::deque<CheckInfo> _checkInfos;  ///< In the order in which the lists name them.
    std::unordered_map<std::string, CheckInfo*, engine::IgnoreCaseHash, engine::IgnoreCaseEqual>
        _checkInfoByName;
    std::string _roVersionListPath;
    std::string _rwVersionListPath;
    std::string _roResourceListPath;
    std::string _rwResourceListPath;
    std::string _roVersionListUri;
    std::string _rwVersionListUri;
    std::string _roResourceListUri;
    std::string _rwResourceListUri;
    engine::Bytes
        _roStream;  ///< The read-only version list's body, until it is known to be needed.
    std::optional<std::vector<BundleRecord>> _roBundles;  ///< What it holds, once read.
    bool _started = false;
    bool _roResourceListReady = false;
    bool _rwResourceListReady = false;
    /// The store's version list cannot be read now, or is not used at this start: its copies are
    /// left out of this start, and kept as they are.
    bool _isStoreSittingOut = false;
};

}  // namespace Bastrel
