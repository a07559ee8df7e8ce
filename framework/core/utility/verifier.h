#pragma once

#include <array>
#include <string>

#include "engine/base/bytes.h"

/// Checksums and digests.
namespace Bastrel::Verifier {

/// A CRC-32, most significant byte first.
using Checksum = std::array<uint8_t, 4>;

Checksum GetCrc32(engine::ByteView bytes);
/// Zeros for a file that does not exist; throws std::system_error if it cannot be read.
Checksum GetCrc32(const std::string& fileName);

/// 32 lower-case hexadecimal digits.
std::string GetMd5(engine::ByteView bytes);

/// A CRC-32 that is fed block by block, with any polynomial.
class Crc32 {
public:
    static constexpr uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFF;

    using Table = std::array<uint32_t, 256>;

    explicit Crc32(uint32_t polynomial = DefaultPolynomial, uint32_t seed = DefaultSeed)
        : _seed(seed), _table(InitializeTable(polynomial)), _hash(seed) {}

    /// Starts over.
    void Initialize() { _hash = _seed; }
    void HashCore(engine::ByteView array, size_t ibStart, size_t cbSize) {
        _hash = CalculateHash(_table, _hash, array, ibStart, cbSize);
    }
    Checksum HashFinal() const { return UInt32ToBigEndianBytes(~_hash); }

    static Table InitializeTable(uint32_t polynomial);
    /// Throws engine::DataError if the block reaches past the end of `bytes`.
    static uint32_t CalculateHash(const Table& table, uint32_t seed, engine::ByteView bytes,
                                  size_t start, size_t size);
    static Checksum UInt32ToBigEndianBytes(uint32_t value);

private:
    uint32_t _seed;
    Table _table;
    uint32_t _hash;
};

}  // namespace Bastrel::Verifier
