#include "engine/assets/bundle.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

constexpr size_t kChunkSize = 256 * 1024;

auto& openBundles = EngineStatic<std::vector<std::weak_ptr<Bundle>>>();

class OpenBundleLinks final : public ReadContext {
public:
    std::shared_ptr<Object> FindAsset(const Value& name, const Type& type) override {
        const auto* id = name.If<std::string>();
        for (const auto& bundle : Bundle::AllOpen()) {
            if (!id || !bundle->Has(*id)) continue;
            if (auto asset = bundle->Load(*id); type.isInstance(*asset)) return asset;
        }
        throw DataError(
            fmt::format("No open bundle has a {} named {}.", type.ShortName(), name.Summary()));
    }
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, std::optional<uint32_t> expectedCrc,
                                     size_t offset) {
    auto bundle = std::make_shared<Bundle>();
    try {
        std::error_code error;
        bundle->m_FileSize = std::filesystem::file_size(path, error);
        if (error) throw DataError(error.message() + ".");
        bundle->m_File.reset(std::fopen(path.c_str(), "rbe"));
        if (!bundle->m_File) throw DataError("It cannot be read.");
        bundle->ReadIndex(expectedCrc, offset);
    } catch (const DataError& failure) {
        throw DataError(fmt::format("The bundle '{}' cannot be opened. {}", path, failure.what()));
    }
    std::erase_if(openBundles, [](const auto& open) { return open.expired(); });
    openBundles.push_back(bundle);
    return bundle;
}

std::shared_ptr<Request<std::shared_ptr<Bundle>>> Bundle::OpenAsync(
    std::string path, std::optional<uint32_t> expectedCrc, size_t offset) {
    return Requests::Start<std::shared_ptr<Bundle>>(
        [=] { return Open(path, expectedCrc, offset); });
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
    std::vector<std::shared_ptr<Bundle>> all;
    for (const auto& open : openBundles)
        if (auto bundle = open.lock(); bundle && bundle->m_File) all.push_back(std::move(bundle));
    return all;
}

void Bundle::ReadIndex(std::optional<uint32_t> expectedCrc, size_t offset) {
    if (expectedCrc) {
        uint32_t crc = 0;
        for (size_t at = offset; at < m_FileSize; at += kChunkSize)
            crc = Crc32(ReadAt(at, std::min(kChunkSize, m_FileSize - at)), crc);
        if (crc != *expectedCrc)
            throw DataError(fmt::format("Its checksum is {:08x}, not {:08x}.", crc, *expectedCrc));
    }
    const auto header = ByteReader(ReadAt(offset, sizeof(BundleHeader))).Read<BundleHeader>();
    if (header.magic != BundleHeader::kMagic) throw DataError("It is no bundle.");
    const Bytes index = ReadAt(offset + sizeof header, header.indexSize);
    offset += sizeof header + index.size();
    for (const BundleEntry& entry : DecodeBundleIndex(header, index)) {
        m_ByName[entry.id] = m_ByName[entry.name] = m_Slots.size();
        m_Slots.push_back({entry, offset});
        offset += entry.storedSize;
    }
    if (offset > m_FileSize) throw DataError("It is cut short.");
}

Bytes Bundle::ReadAt(size_t offset, size_t count) const {
    if (offset + count > m_FileSize) throw DataError("It is cut short.");
    Bytes bytes(count);
    if (count > 0 && (std::fseek(m_File.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
                      std::fread(bytes.data(), count, 1, m_File.get()) != 1))
        throw DataError("It cannot be read.");
    return bytes;
}

void Bundle::Close() {
    m_File.reset();
    m_ByName.clear();
    m_Slots.clear();
}

std::vector<std::string> Bundle::NamesOf(std::string_view type) const {
    std::vector<std::string> names;
    for (const Slot& slot : m_Slots)
        if (slot.entry.type == type) names.push_back(slot.entry.name);
    return names;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name) {
    const auto found = m_ByName.find(name);
    if (found == m_ByName.end()) throw DataError(fmt::format("The bundle has no '{}'.", name));
    Slot& slot = m_Slots[found->second];
    if (slot.asset) return slot.asset;
    if (std::exchange(slot.loading, true)) throw DataError(fmt::format("'{}' needs itself.", name));
    try {
        slot.asset = Decode(slot);
    } catch (const DataError& failure) {
        slot.loading = false;
        throw DataError(fmt::format("'{}' cannot be loaded. {}", name, failure.what()));
    }
    slot.loading = false;
    return slot.asset;
}

std::shared_ptr<Asset> Bundle::Decode(const Slot& slot) const {
    const BundleEntry& entry = slot.entry;
    const Type* type = Type::Find(entry.type);
    std::shared_ptr<Asset> asset = type ? type->Create<Asset>() : nullptr;
    if (!asset) throw DataError(fmt::format("'{}' is no kind of asset.", entry.type));
    asset->name = entry.id;
    const Bytes bytes = UnpackAsset(entry, ReadAt(slot.offset, entry.storedSize));
    ByteReader reader(bytes);
    OpenBundleLinks links;
    asset->Decode(reader, links);
    return asset;
}

std::shared_ptr<Request<std::shared_ptr<Asset>>> Bundle::LoadAsync(std::string name) {
    return Requests::Start<std::shared_ptr<Asset>>(
        [self = shared_from_this(), name] { return self->Load(name); });
}

void Bundle::Release(std::string_view name) {
    const auto found = m_ByName.find(name);
    if (found != m_ByName.end() && m_Slots[found->second].asset.use_count() == 1)
        m_Slots[found->second].asset.reset();
}

int Bundle::ReleaseUnused() {
    int released = 0;
    for (Slot& slot : m_Slots) {
        if (slot.asset.use_count() != 1) continue;
        slot.asset.reset();
        ++released;
    }
    return released;
}

}  // namespace engine
