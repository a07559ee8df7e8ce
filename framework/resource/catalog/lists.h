#pragma once

// The two files that describe a resource build. Integers are little-endian, and a text is one byte
// of length and its UTF-8.
//
//   version list   "KQV" 3, applicable version, internal version, count, then for each bundle:
//                  name, variant, update type (a byte), levels, length, checksum, and its assets,
//                  each with the names of its dependencies
//   resource list  "KQR" 3, count, then for each bundle in the store: name, variant, length,
//                  checksum

#include <functional>
#include <optional>

#include "engine/base/bytes.h"
#include "engine/base/files.h"
#include "framework/resource/catalog/infos.h"

namespace Bastrel {

enum class BundleUpdateType : uint8_t {
    Unknown,
    Global,     ///< Downloaded with the general update.
    LevelOnly,  ///< Downloaded when a level that needs it is prepared.
};

struct ListFormat {
    static constexpr std::string_view VersionListFilename = "version";
    static constexpr std::string_view ResourceListFilename = "list";
    static constexpr std::string_view VersionListHeader = "KQV";
    static constexpr std::string_view ResourceListHeader = "KQR";
    static constexpr uint8_t VersionListVersion = 3;
    static constexpr uint8_t ResourceListVersion = 3;
    /// The store's resource list while it is rewritten, after the list's own name.
    static constexpr std::string_view BackupSuffix = ".bak";

    /// Where the engine's data begins in a bundle file.
    static constexpr int BundleOffset = 16;

    /// The largest list that is read. A build's lists take some tens of kilobytes, and each entry
    /// costs its own work in the catalogue: a list this large adds a second or two to the start,
    /// where one as large as any download may be would add up to half a minute.
    static constexpr int64_t MostListBytes = int64_t{8} << 20;
};

/// A bundle as the version list has it.
struct BundleRecord {
    struct Asset {
        ResourceName Name;
        std::vector<ResourceName> Dependencies;
    };

    BundleName Name;
    BundleUpdateType UpdateType = BundleUpdateType::Unknown;
    std::vector<int> Level;
    int Length = 0;
    uint32_t Crc = 0;
    std::vector<Asset> Assets;
};

/// The internal version, with the reader left at the bundle count. Warns and gives nothing when
/// this is no version list for `applicableVersion`. Throws engine::DataError when it ends early.
std::optional<int> ParseVersionListHeader(engine::ByteReader& reader,
                                          std::string_view applicableVersion);

/// Throws engine::DataError when the list ends early, when a bundle's file would lie outside its
/// store, or when the bundles that match `variant` name an asset twice.
std::vector<BundleRecord> ReadVersionListBody(engine::ByteReader& reader, std::string_view variant);

/// Hands each record to `take`. False, after a warning, when the list is invalid from some point.
bool ReadResourceList(engine::ByteView bytes,
                      const std::function<void(const BundleName&, BundleCopy)>& take);

/// Replaces the resource list at `path`. On failure it logs an error and the old list stays.
void WriteResourceList(const std::string& path, const ByBundle<BundleCopy>& bundles);

/// Brings back the list that a rewrite had moved aside when the program was killed.
void RecoverResourceList(const std::string& path);

/// Sets aside what is not a file at `path` in a store (a folder, a named pipe, a link, or, with
/// `links` followed, a link that leads nowhere), with a warning: it would stand in the way of every
/// write there, and is no file of the store to delete. Whether a file of the store may be there
/// now; false, after a warning, when what is in the way cannot be moved.
bool SetAsideWhatIsNotAFile(const std::string& path,
                            engine::Links links = engine::Links::NotFollowed);

/// Deletes the file of a store at `path`; what is not a file there is set aside instead.
void DeleteStoreFile(const std::string& path);

/// Sets aside a link that stands in the place of a folder of the store at `store` on the way to
/// `path`, with a warning: what it leads to lies outside the store, and is not a download's to
/// replace nor a copy to delete. Whether the way is clear; false, after a warning, when the link
/// cannot be moved.
bool ClearTheWay(const std::string& store, const std::string& path);

}  // namespace Bastrel
