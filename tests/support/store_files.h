#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/host/host.h"
#include "framework/resource/catalog/lists.h"
#include "game/data/assets/asset_utility.h"
#include "tests/support/temp_dir.h"

// The files of a read-write store, as a download leaves them: bundles, the version list that
// names them with their checksums, and the list of the copies.

/// Where a bundle's fields stand in a version list: its checksum, its count of assets, and the
/// record of each of its assets, from its first byte to the next record's.
struct BundleLayout {
    size_t crcAt = 0, assetCountAt = 0;
    std::map<std::string, std::pair<size_t, size_t>> assets;
};

inline BundleLayout LayoutOf(engine::ByteView versionList, std::string_view bundle) {
    engine::ByteReader reader(versionList);
    const auto at = [&] { return versionList.size() - reader.Remaining(); };
    const auto skipText = [&] { reader.Take(reader.Read<uint8_t>()); };
    reader.Take(4);
    skipText();
    reader.Take(4);
    for (int left = reader.Read<int32_t>(); left > 0; --left) {
        const std::string name(engine::AsText(reader.Take(reader.Read<uint8_t>())));
        skipText();
        reader.Take(1);
        reader.Take(4 * reader.Read<int32_t>() + 4);
        BundleLayout layout{.crcAt = at()};
        reader.Take(4);
        layout.assetCountAt = at();
        for (int assets = reader.Read<int32_t>(); assets > 0; --assets) {
            const size_t begin = at();
            const std::string asset(engine::AsText(reader.Take(reader.Read<uint8_t>())));
            for (int dependencies = reader.Read<int32_t>(); dependencies > 0; --dependencies)
                skipText();
            layout.assets[asset] = {begin, at()};
        }
        if (name == bundle) return layout;
    }
    ADD_FAILURE() << bundle;
    return {};
}

inline size_t ChecksumAt(engine::ByteView versionList, std::string_view bundle) {
    return LayoutOf(versionList, bundle).crcAt;
}

/// The version list without that asset of the bundle.
inline void LeaveOut(engine::Bytes& versionList, std::string_view bundle,
                     const std::string& asset) {
    const BundleLayout layout = LayoutOf(versionList, bundle);
    const auto [begin, end] = layout.assets.at(asset);
    versionList.erase(versionList.begin() + begin, versionList.begin() + end);
    int32_t count = 0;
    std::memcpy(&count, &versionList[layout.assetCountAt], sizeof count);
    --count;
    std::memcpy(&versionList[layout.assetCountAt], &count, sizeof count);
}

inline std::string ShippedBundle(std::string_view name) {
    return engine::DefaultAssetDir() + "/bundles/" + std::string(name) + ".dat";
}

/// The assets of a bundle's file as it stores them, in its order.
inline std::vector<engine::PackedAsset> StoredAssets(engine::ByteView file) {
    engine::ByteReader reader(file.subspan(Bastrel::ListFormat::BundleOffset));
    const auto header = reader.Read<engine::BundleHeader>();
    std::vector<engine::PackedAsset> assets;
    for (engine::BundleEntry& entry :
         engine::DecodeBundleIndex(header, reader.Take(header.indexSize))) {
        const engine::ByteView stored = reader.Take(entry.storedSize);
        assets.push_back({std::move(entry), {stored.begin(), stored.end()}});
    }
    return assets;
}

/// The assets of a shipped bundle as it stores them, in its order.
inline std::vector<engine::PackedAsset> StoredAssets(std::string_view bundle) {
    return StoredAssets(engine::ReadFile(ShippedBundle(bundle)).value());
}

/// The asset of a bundle that the game asks for by that name.
inline engine::PackedAsset& AssetNamed(std::vector<engine::PackedAsset>& assets,
                                       std::string_view name) {
    for (engine::PackedAsset& asset : assets)
        if (asset.entry.name == name) return asset;
    ADD_FAILURE() << name;
    return assets.front();
}

/// A bundle's file, with the shipped files' prefix in front of its data.
inline engine::Bytes BundleFile(const std::vector<engine::PackedAsset>& assets) {
    std::vector<const engine::PackedAsset*> packed;
    for (const auto& asset : assets) packed.push_back(&asset);
    const engine::Bytes data = engine::EncodeBundle(packed);
    engine::Bytes file(engine::ReadFile(ShippedBundle("tables")).value());
    file.resize(Bastrel::ListFormat::BundleOffset);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

/// The shipped bundle with these assets in place of its own, or left out where they are none, and
/// one more that the version list does not name: a newer build's, as a download brings it.
inline engine::Bytes NewerBundle(
    std::string_view bundle,
    const std::map<std::string, std::optional<engine::Bytes>>& changes = {}) {
    std::vector<engine::PackedAsset> assets;
    for (engine::PackedAsset& asset : StoredAssets(bundle)) {
        const auto change = changes.find(asset.entry.name);
        if (change == changes.end())
            assets.push_back(std::move(asset));
        else if (change->second) {
            engine::PackedAsset& changed = assets.emplace_back(
                engine::PackAsset(asset.entry.id, asset.entry.type, *change->second));
            changed.entry.name = asset.entry.name;
        }
    }
    assets.push_back(engine::PackAsset("Newer", engine::FullTypeName(typeid(engine::TextAsset)),
                                       engine::AsBytes(std::string_view("newer"))));
    return BundleFile(assets);
}

/// The newer tables, with those bytes as the data table's asset, or without it.
inline engine::Bytes TablesWith(std::string_view table, std::optional<engine::ByteView> bytes) {
    const std::string asset = AssetUtility::GetDataTableAsset(table);
    if (!bytes) return NewerBundle("tables", {{asset, std::nullopt}});
    return NewerBundle("tables", {{asset, engine::Bytes(bytes->begin(), bytes->end())}});
}

/// Writes a read-write store that holds these bundle files, and whose lists agree with them: its
/// version list is the shipped one with their checksums. It leaves out those of its assets named
/// in `unlisted`.
inline void WriteStore(const TempDir& store, const std::map<std::string, engine::Bytes>& bundles,
                       const std::map<std::string, std::string>& unlisted = {}) {
    engine::Bytes versionList = engine::ReadFile(ShippedBundle("version")).value();
    Bastrel::ByBundle<Bastrel::BundleCopy> copies;
    for (const auto& [name, file] : bundles) {
        const uint32_t crc =
            engine::Crc32(engine::ByteView(file).subspan(Bastrel::ListFormat::BundleOffset));
        std::memcpy(&versionList[ChecksumAt(versionList, name)], &crc, sizeof crc);
        engine::WriteFile(store / (name + ".dat"), file);
        copies[{name, ""}] = {static_cast<int>(file.size()), crc};
    }
    for (const auto& [bundle, asset] : unlisted) LeaveOut(versionList, bundle, asset);
    engine::WriteFile(store / "version.dat", versionList);
    Bastrel::WriteResourceList(store / "list.dat", copies);
}

/// Writes a read-write store whose tables are the shipped ones but for one, which has those bytes
/// or is left out, and whose lists agree with its bundle. Its version list names a table that is
/// left out unless `isListed` is false.
inline void WriteStoreWithTable(const TempDir& store, std::string_view table,
                                std::optional<engine::ByteView> bytes, bool isListed = true) {
    std::map<std::string, std::string> unlisted;
    if (!isListed) unlisted["tables"] = AssetUtility::GetDataTableAsset(table);
    WriteStore(store, {{"tables", TablesWith(table, bytes)}}, unlisted);
}

/// The CRC-32 of each file of a store, by name, or -1 for one that is not there.
inline std::map<std::string, int64_t> StoreChecksums(const std::string& store) {
    std::map<std::string, int64_t> all;
    for (const char* file : {"version.dat", "list.dat", "tables.dat", "forms.dat"}) {
        const auto bytes = engine::ReadFile(store + "/" + file);
        all[file] = bytes ? engine::Crc32(*bytes) : -1;
    }
    return all;
}

/// The bytes of a shipped data table.
inline engine::Bytes ShippedTable(std::string_view table) {
    const auto bundle =
        engine::Bundle::Open(ShippedBundle("tables"), {}, Bastrel::ListFormat::BundleOffset);
    const auto asset = std::static_pointer_cast<engine::TextAsset>(
        bundle->Load(AssetUtility::GetDataTableAsset(table)));
    return asset->bytes;
}

/// A data table's bytes with `rows` after its own: those of a table counted from 0.
inline engine::Bytes WithRows(engine::Bytes table, engine::ByteView rows) {
    constexpr size_t kCountSize = 4;
    uint32_t count = 0;
    for (size_t i = 0; i < kCountSize; ++i) count = count << 8 | table[i];
    uint32_t added = 0;
    for (size_t i = 0; i < kCountSize; ++i) added = added << 8 | rows[i];
    count += added;
    for (size_t i = 0; i < kCountSize; ++i) table[i] = static_cast<uint8_t>(count >> (24 - 8 * i));
    table.insert(table.end(), rows.begin() + kCountSize, rows.end());
    return table;
}
