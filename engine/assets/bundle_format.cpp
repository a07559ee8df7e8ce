/*
 * Packs assets into a bundle's layout and takes them apart again, all in memory. An entry's two
 * sizes tell whether its bytes are deflated: equal sizes mean that they are stored as they are.
 * Checksums of the index and of each asset's stored bytes are compared before those are parsed or
 * inflated.
 */
#include "engine/assets/bundle_format.h"

#include <fmt/core.h>
#include <zlib.h>

namespace engine {

PackedAsset PackAsset(std::string id, std::string type, ByteView bytes, bool mayDeflate) {
    PackedAsset packed{{.id = id, .name = id, .type = std::move(type)}, {}};
    // compress fails when its output does not fit, so deflating must save about a quarter: 1000
    // bytes have to shrink to 750 or fewer. This also keeps the stored size of deflated bytes
    // below the full size, which UnpackAsset relies on.
    uLongf size = bytes.size() * 3 / 4;
    packed.stored.resize(size);
    if (mayDeflate && size > 0 &&
        compress(packed.stored.data(), &size, bytes.data(), bytes.size()) == Z_OK)
        packed.stored.resize(size);
    else
        packed.stored.assign(bytes.begin(), bytes.end());
    packed.entry.size = static_cast<uint32_t>(bytes.size());
    packed.entry.storedSize = static_cast<uint32_t>(packed.stored.size());
    packed.entry.crc = Crc32(packed.stored);
    return packed;
}

Bytes UnpackAsset(const BundleEntry& entry, Bytes stored) {
    if (Crc32(stored) != entry.crc) throw DataError("Its bytes are damaged.");
    if (entry.storedSize == entry.size) return stored;
    // Both limits are tested before the buffer is allocated. By the second, 10 stored bytes can
    // stand for 10320 at most.
    if (entry.size > kLargestAsset)
        throw DataError(
            fmt::format("It says it is {} bytes, more than the {} that an asset may be.",
                        entry.size, kLargestAsset));
    if (entry.size > uint64_t{entry.storedSize} * kGreatestDeflateRatio)
        throw DataError("Its size is impossible.");
    Bytes bytes(entry.size);
    uLongf size = bytes.size();
    if (uncompress(bytes.data(), &size, stored.data(), stored.size()) != Z_OK || size != entry.size)
        throw DataError("Its bytes cannot be inflated.");
    return bytes;
}

Bytes EncodeBundle(const std::vector<const PackedAsset*>& assets) {
    ByteWriter index;
    index.WriteCount(assets.size());
    for (const PackedAsset* asset : assets) {
        const BundleEntry& entry = asset->entry;
        for (const auto* text : {&entry.id, &entry.name, &entry.type}) index.WriteString(*text);
        for (const uint32_t number : {entry.size, entry.storedSize, entry.crc}) index.Write(number);
    }
    ByteWriter bundle;
    bundle.Write(BundleHeader{.indexSize = static_cast<uint32_t>(index.bytes.size()),
                              .indexCrc = Crc32(index.bytes)});
    bundle.Append(index.bytes);
    // The index holds no offsets. Bundle::ReadIndex adds up the stored sizes, so the bytes must
    // follow in index order with nothing between them.
    for (const PackedAsset* asset : assets) bundle.Append(asset->stored);
    return std::move(bundle.bytes);
}

std::vector<BundleEntry> DecodeBundleIndex(const BundleHeader& header, ByteView index) {
    if (Crc32(index) != header.indexCrc) throw DataError("Its index is damaged.");
    ByteReader reader(index);
    std::vector<BundleEntry> entries(reader.ReadCount(6 * sizeof(uint32_t)));
    for (BundleEntry& entry : entries) {
        // The fields are read in the order in which EncodeBundle writes them.
        for (auto* text : {&entry.id, &entry.name, &entry.type}) *text = reader.ReadString();
        for (auto* number : {&entry.size, &entry.storedSize, &entry.crc})
            *number = reader.Read<uint32_t>();
    }
    return entries;
}

}  // namespace engine
