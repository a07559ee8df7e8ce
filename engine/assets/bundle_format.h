#pragma once

// A bundle's data: the magic, the size and CRC-32 of the index, the index, then the assets' bytes.

#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace engine {

/// An asset's line in the index.
struct BundleEntry {
    std::string id;    ///< What other assets link to it by.
    std::string name;  ///< What the game asks for it by; often the same.
    std::string type;
    uint32_t size = 0;
    uint32_t storedSize = 0;  ///< Smaller than `size` when the bytes are deflated.
    uint32_t crc = 0;         ///< Of the stored bytes.
};

struct BundleHeader {
    static constexpr uint32_t kMagic = 0x31425643;  // "CVB1"

    uint32_t magic = kMagic;
    uint32_t indexSize = 0;
    uint32_t indexCrc = 0;
};

/// An asset's bytes as a bundle stores them.
struct PackedAsset {
    BundleEntry entry;
    Bytes stored;
};

/// Deflates `bytes` if that is allowed and pays.
PackedAsset PackAsset(std::string id, std::string type, ByteView bytes, bool mayDeflate = true);

Bytes EncodeBundle(const std::vector<const PackedAsset*>& assets);

/// Deflate cannot shrink anything by more than this factor.
inline constexpr uint32_t kGreatestDeflateRatio = 1032;

/// No asset unpacks to more: the game's largest, a font, is about 5 MB.
inline constexpr uint32_t kLargestAsset = 64 << 20;

// These throw DataError on damaged data.
Bytes UnpackAsset(const BundleEntry& entry, Bytes stored);
std::vector<BundleEntry> DecodeBundleIndex(const BundleHeader& header, ByteView index);

}  // namespace engine
