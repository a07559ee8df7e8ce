/*
 * Reads the version list and the resource list from bytes, writes the resource list back, and
 * moves or deletes what lies in a store's paths. A version list takes two calls on one reader:
 * ParseVersionListHeader leaves it at the bundle count, where ReadVersionListBody begins. A
 * resource list goes record by record to a callback. Both readers pass bundle names through
 * ReadBundleName, because a name later becomes a path. WriteResourceList and RecoverResourceList
 * share the backup name, so that an interrupted rewrite can be undone.
 */
#include "framework/resource/catalog/lists.h"

#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "framework/core/log.h"

namespace Bastrel {
namespace {

namespace fs = std::filesystem;
using engine::ByteReader;
using engine::DataError;

// Held as a std::string because a path string cannot be joined to a string_view with +.
const std::string kBackupSuffix(ListFormat::BackupSuffix);

// The bytes are consumed even when they differ, so the reader cannot be used to try another
// header.
bool ReadHeader(ByteReader& reader, std::string_view header) {
    return engine::AsText(reader.Take(header.size())) == header;
}

std::string ReadShortString(ByteReader& reader) {
    return std::string(engine::AsText(reader.Take(reader.Read<uint8_t>())));
}

// The length has to fit in one byte; names that came through ReadShortString do, being 255 bytes
// at most.
void WriteShortString(engine::ByteWriter& writer, std::string_view text) {
    writer.Write(static_cast<uint8_t>(text.size()));
    writer.Append(engine::AsBytes(text));
}

// A bundle called "list" would overwrite the store's list, and the failed download of one called
// "version" delete its version list. Case is ignored, as a store's file system may ignore it.
bool IsAFileOfTheStore(const std::string& fullName) {
    // Slashes and "." parts are evened out first, so that ".\List" is compared as "List" and
    // matches "list".
    const std::string file =
        fs::path(engine::ReplaceAll(fullName, "\\", "/")).lexically_normal().generic_string();
    return engine::EqualsIgnoreCase(file, ListFormat::ResourceListFilename) ||
           engine::EqualsIgnoreCase(file, ListFormat::VersionListFilename);
}

// The full name becomes the path of a file that is opened, written and deleted.
BundleName ReadBundleName(ByteReader& reader) {
    std::string name = ReadShortString(reader);
    std::string variant = ReadShortString(reader);
    // The checks look at the joined name, since joining can create what neither part holds: "a."
    // with variant "b" gives "a..b". The test for an empty name comes first because full.front()
    // needs at least one character.
    const std::string full = variant.empty() ? name : name + "." + variant;
    if (name.empty() || full.front() == '/' || full.front() == '\\' ||
        engine::Contains(full, "..") || full.find('\0') != full.npos)
        throw DataError(engine::Format("The bundle name '{0}' is no path within a store.", full));
    if (IsAFileOfTheStore(full))
        throw DataError(
            engine::Format("The bundle name '{0}' is a file of the store itself.", full));
    return {std::move(name), std::move(variant)};
}

}  // namespace

// Each condition reads the next field, so their order is the order of the file and cannot be
// changed. For the applicable version "1.0" they take 3, 1 and 4 bytes, and the internal version 4
// more, which leaves the reader at byte 12.
std::optional<int> ParseVersionListHeader(ByteReader& reader, std::string_view applicableVersion) {
    if (!ReadHeader(reader, ListFormat::VersionListHeader))
        Log::Warning("Version list header is invalid.");
    else if (reader.Read<uint8_t>() != ListFormat::VersionListVersion)
        Log::Warning("Version list version is invalid.");
    else if (ReadShortString(reader) != applicableVersion)
        Log::Warning("Version list applicable version is invalid.");
    else
        return reader.Read<int32_t>();
    return std::nullopt;
}

std::vector<BundleRecord> ReadVersionListBody(ByteReader& reader, std::string_view variant) {
    std::vector<BundleRecord> bundles;
    std::set<ResourceName, NameOrder<ResourceName>> seen;
    // A dependency without a name takes one byte, so a list may hold millions: one error for all.
    int64_t unnamed = 0;
    const auto readDependency = [&] {
        std::string name = ReadShortString(reader);
        if (!name.empty()) return ResourceName(std::move(name));
        ++unnamed;
        // The default constructor logs nothing, unlike the one that takes a string; the entry
        // still keeps its place among the dependencies.
        return ResourceName();
    };
    for (size_t bundlesLeft = reader.ReadCount(); bundlesLeft > 0; --bundlesLeft) {
        BundleRecord& bundle = bundles.emplace_back();
        bundle.Name = ReadBundleName(reader);
        bundle.UpdateType = reader.Read<BundleUpdateType>();
        bundle.Level = reader.ReadArray<int32_t>();
        bundle.Length = reader.Read<int32_t>();
        bundle.Crc = reader.Read<uint32_t>();
        for (size_t assetsLeft = reader.ReadCount(); assetsLeft > 0; --assetsLeft) {
            auto& [name, dependencies] = bundle.Assets.emplace_back();
            name = ResourceName(ReadShortString(reader));
            for (size_t left = reader.ReadCount(); left > 0; --left)
                dependencies.push_back(readDependency());
            // Only bundles that match the variant count: "ui.english" and "ui.german" may both
            // hold an asset of the same name, as just one of them applies. The insertion must stay
            // behind the Matches test, or the second bundle would be refused.
            if (bundle.Name.Matches(variant) && !seen.insert(name).second)
                throw DataError(engine::Format("The asset '{0}' is named twice.", name));
        }
    }
    if (unnamed == 1) Log::Error("name is null.");
    if (unnamed > 1) Log::Error("name is null: {0} dependencies have none.", unnamed);
    return bundles;
}

bool ReadResourceList(engine::ByteView bytes,
                      const std::function<void(const BundleName&, BundleCopy)>& take) try {
    ByteReader reader(bytes);
    if (!ReadHeader(reader, ListFormat::ResourceListHeader)) {
        Log::Warning("Resources list header is invalid.");
        return false;
    }
    if (reader.Read<uint8_t>() != ListFormat::ResourceListVersion) {
        Log::Warning("Resources list version is invalid.");
        return false;
    }
    // A count of zero or less reads no record and still succeeds.
    for (int left = reader.Read<int32_t>(); left > 0; --left) {
        const BundleName name = ReadBundleName(reader);
        // The braces guarantee that the length is read before the checksum; plain function
        // arguments would not. Records handed over before a failure are not taken back, so a
        // caller that gets false may already hold some of them.
        take(name, {reader.Read<int32_t>(), reader.Read<uint32_t>()});
    }
    return true;
} catch (const DataError& failure) {
    // Only a warning: the store's list is dropped and the store goes on without it, and the
    // shipped list's reader reports its own failure as an error.
    Log::Warning("Parse resource list exception '{0}'.", failure.what());
    return false;
}

void WriteResourceList(const std::string& path, const ByBundle<BundleCopy>& bundles) {
    engine::ByteWriter writer;
    writer.Append(engine::AsBytes(ListFormat::ResourceListHeader));
    writer.Write(ListFormat::ResourceListVersion);
    writer.WriteCount(bundles.size());
    for (const auto& [name, copy] : bundles) {
        WriteShortString(writer, name.Name());
        WriteShortString(writer, name.Variant());
        writer.Write<int32_t>(copy.Length);
        writer.Write(copy.Crc);
    }
    try {
        // Only a list is kept as the backup; anything else in the place of either is set aside,
        // or it would stand in the way of every later write.
        for (const std::string& place : {path, path + kBackupSuffix})
            if (const auto warning = engine::SetAsideIfNotAFile(place, "unreadable"))
                Log::Warning(*warning);
        // The old list is moved, not overwritten, and its backup goes only after the new one is
        // written. A stop in between leaves the backup for RecoverResourceList.
        if (fs::exists(path)) fs::rename(path, path + kBackupSuffix);
        engine::WriteFile(path, writer.bytes);
        fs::remove(path + kBackupSuffix);
    } catch (const std::system_error& failure) {
        // Has an effect only when nothing is left at the path, as when the write failed before it
        // made a file.
        RecoverResourceList(path);
        Log::Error("Pack save exception '{0}'.", failure.what());
    }
}

bool SetAsideWhatIsNotAFile(const std::string& path, engine::Links links) {
    try {
        if (const auto warning = engine::SetAsideIfNotAFile(path, "unreadable", links))
            Log::Warning(*warning);
        return true;
    } catch (const std::system_error& inTheWay) {
        Log::Warning("{0}.", inTheWay.what());
        return false;
    }
}

void DeleteStoreFile(const std::string& path) {
    // Must come first: fs::remove would delete a link or an empty folder as readily as a file.
    if (!SetAsideWhatIsNotAFile(path)) return;
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool ClearTheWay(const std::string& store, const std::string& path) {
    const fs::path within = fs::path(path).lexically_relative(store);
    fs::path folder = store;
    // Stops before the last part, which is the file itself. For the store "/s" and the path
    // "/s/a/b/c", it looks at "/s/a" and "/s/a/b".
    for (auto part = within.begin(); part != within.end() && std::next(part) != within.end();
         ++part) {
        folder /= *part;
        std::error_code unseen;
        const fs::file_type type = fs::symlink_status(folder, unseen).type();
        // Nothing can lie below a folder that does not exist, so there are no more links to find.
        if (type == fs::file_type::not_found) return true;
        if (type != fs::file_type::symlink) continue;
        try {
            if (const auto aside = engine::MoveAside(folder, "unreadable"))
                Log::Warning("'{0}' is set aside as '{1}' (it is a link, not a folder).",
                             folder.string(), *aside);
            // With the link gone, the rest of the way is gone too, and the walk can end.
            return true;
        } catch (const std::system_error& inTheWay) {
            Log::Warning(
                "'{0}' is in the way: it is a link, not a folder, and it cannot be set "
                "aside: {1}.",
                folder.string(), inTheWay.what());
            return false;
        }
    }
    return true;
}

void RecoverResourceList(const std::string& path) {
    std::error_code ignored;
    // Never in the place of anything: a link that leads nowhere, or what cannot be looked at now.
    if (fs::symlink_status(path, ignored).type() == fs::file_type::not_found)
        fs::rename(path + kBackupSuffix, path, ignored);
}

}  // namespace Bastrel
