/*
 * Opens files of assets and turns their stored bytes into shared objects on demand. Open reads the
 * index into slots, and Load fills a slot when its asset is first asked for. Decoding an asset may
 * ask OpenBundleLinks for others, which searches the open bundles and calls Load again, so loads
 * can nest on one thread. The list of open bundles holds weak references and keeps none of them
 * alive.
 */
#include "engine/assets/bundle.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

// The checksum reads this much at a time, so a large file is never held in memory whole.
constexpr size_t kChunkSize = 256 * 1024;

auto& openBundles = EngineStatic<std::vector<std::weak_ptr<Bundle>>>();

/// The bytes of an asset that this thread decodes, and where they begin in their file.
struct Decoding {
    ByteView bytes;
    std::shared_ptr<const BundleFile> file;
    size_t offset = 0;
};

/// Set while an asset that is stored as it is decodes; an asset that it links to has its own.
thread_local const Decoding* decoding = nullptr;

class OpenBundleLinks final : public ReadContext {
public:
    std::shared_ptr<Object> FindAsset(const Value& name, const Type& type) override {
        // A link that is not a string matches nothing and ends in the error below.
        const auto* id = name.If<std::string>();
        for (const auto& bundle : Bundle::AllOpen()) {
            if (!id || !bundle->Has(*id)) continue;
            // Several bundles may have the name. An asset of the wrong type is passed over and the
            // search goes on.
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
    const auto failed = [&](const DataError& failure) {
        return fmt::format("The bundle '{}' cannot be opened. {}", path, failure.what());
    };
    // The special kinds are caught before DataError, their base, and thrown anew as themselves, so
    // that callers can still tell them apart.
    try {
        bundle->m_File = std::make_shared<const BundleFile>(path);
        bundle->ReadIndex(expectedCrc, offset);
    } catch (const FileOutOfReach& failure) {
        throw FileOutOfReach(failed(failure));
    } catch (const UnusableContent& failure) {
        throw UnusableContent(failed(failure));
    } catch (const DataError& failure) {
        throw DataError(failed(failure));
    }
    // The bundle is listed only now that its index has been read, so links never search one that
    // failed to open.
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
    // A closed bundle that someone still holds has no file and is left out.
    for (const auto& open : openBundles)
        if (auto bundle = open.lock(); bundle && bundle->m_File) all.push_back(std::move(bundle));
    return all;
}

void Bundle::ReadIndex(std::optional<uint32_t> expectedCrc, size_t offset) {
    const size_t fileSize = m_File->Size();
    if (expectedCrc) {
        uint32_t crc = 0;
        // The checksum runs from `offset` to the end of the file, each chunk continuing the one
        // before: 600 KB are read as 256, 256 and 88.
        for (size_t at = offset; at < fileSize; at += kChunkSize)
            crc = Crc32(ReadAt(at, std::min(kChunkSize, fileSize - at)), crc);
        if (crc != *expectedCrc)
            throw DataError(fmt::format("Its checksum is {:08x}, not {:08x}.", crc, *expectedCrc));
    }
    try {
        const auto header = ByteReader(ReadAt(offset, sizeof(BundleHeader))).Read<BundleHeader>();
        if (header.magic != BundleHeader::kMagic) throw DataError("It is no bundle.");
        const Bytes index = ReadAt(offset + sizeof header, header.indexSize);
        // From here `offset` is where the next asset's bytes begin. They lie in index order
        // without gaps: if the index ends at 400, stored sizes of 100 and 50 put the assets at 400
        // and 500, and the end at 550.
        offset += sizeof header + index.size();
        for (const BundleEntry& entry : DecodeBundleIndex(header, index)) {
            // Comes before push_back, since the size is still the position that the new slot will
            // get. Id and name lead to the same slot.
            m_ByName[entry.id] = m_ByName[entry.name] = m_Slots.size();
            m_Slots.push_back({entry, offset});
            offset += entry.storedSize;
        }
        if (offset > fileSize) throw DataError("It is cut short.");
    } catch (const FileOutOfReach&) {
        // A failed read says nothing about the content, so it must not turn into UnusableContent.
        throw;
    } catch (const DataError& failure) {
        // Bytes that the checksum found whole were made this way.
        if (expectedCrc) throw UnusableContent(failure.what());
        throw;
    }
}

Bytes Bundle::ReadAt(size_t offset, size_t count) const { return m_File->ReadAt(offset, count); }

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
    // The flag is set while the asset decodes. If A links to B and B back to A, the second Load of
    // A finds it set and throws, where it would otherwise recurse without end. The outer Load of A
    // then clears it.
    if (std::exchange(slot.loading, true)) throw DataError(fmt::format("'{}' needs itself.", name));
    const auto failed = [&](const DataError& failure) {
        // Without this, a later attempt would be told that the asset needs itself.
        slot.loading = false;
        return fmt::format("'{}' cannot be loaded. {}", name, failure.what());
    };
    try {
        slot.asset = Decode(slot);
    } catch (const FileOutOfReach& failure) {
        throw FileOutOfReach(failed(failure));
    } catch (const DataError& failure) {
        throw DataError(failed(failure));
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
    // Equal sizes mean that the bytes are not deflated, and only then does a position in them
    // match one in the file. Otherwise the pointer is null and StoredBytesOf returns nothing.
    const Decoding stored{bytes, m_File, slot.offset};
    // Loading a linked asset sets the pointer for itself, so the outer one is put back when this
    // returns or throws.
    const struct Restore {
        const Decoding* outer;
        ~Restore() { decoding = outer; }
    } restore{std::exchange(decoding, entry.size == entry.storedSize ? &stored : nullptr)};
    asset->Decode(reader, links);
    return asset;
}

std::optional<StoredBytes> Bundle::StoredBytesOf(ByteView part) {
    if (!decoding) return std::nullopt;
    const auto address = [](ByteView bytes) { return reinterpret_cast<uintptr_t>(bytes.data()); };
    const ByteView whole = decoding->bytes;
    // How far `part` lies inside the whole: 24 bytes into an asset stored at 1000 gives a file
    // offset of 1024. If `part` lies before the whole, this wraps round, but the test below
    // returns first.
    const uintptr_t start = address(part) - address(whole);
    if (address(part) < address(whole) || start + part.size() > whole.size()) return std::nullopt;
    return StoredBytes{.file = decoding->file,
                       .offset = decoding->offset + start,
                       .size = part.size(),
                       .crc = Crc32(part)};
}

std::shared_ptr<Request<std::shared_ptr<Asset>>> Bundle::LoadAsync(std::string name) {
    // The request holds the bundle, which therefore outlives the load.
    return Requests::Start<std::shared_ptr<Asset>>(
        [self = shared_from_this(), name] { return self->Load(name); });
}

void Bundle::Release(std::string_view name) {
    const auto found = m_ByName.find(name);
    // A count of 1 means that only the slot holds the asset; an empty slot counts 0.
    if (found != m_ByName.end() && m_Slots[found->second].asset.use_count() == 1)
        m_Slots[found->second].asset.reset();
}

int Bundle::ReleaseUnused() {
    int released = 0;
    // An asset held by another that is released later in this pass still counts as used, and goes
    // with the next call at the earliest.
    for (Slot& slot : m_Slots) {
        if (slot.asset.use_count() != 1) continue;
        slot.asset.reset();
        ++released;
    }
    return released;
}

}  // namespace engine
