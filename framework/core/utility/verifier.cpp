/*
 * Computes CRC-32 and MD5 over memory, and CRC-32 over files block by block. The GetCrc32
 * functions use the engine's routine, while the Crc32 class works from a table of its own, so that
 * it can take any polynomial and seed. Both kinds of CRC leave through UInt32ToBigEndianBytes.
 */
#include "framework/core/utility/verifier.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/format.h"

namespace Bastrel::Verifier {
namespace {

// Each entry is what one byte becomes after eight shifts, lowest bit first. With the default
// polynomial, entry 128 is down to 1 after seven shifts, and the eighth turns it into the
// polynomial itself.
constexpr Crc32::Table BuildTable(uint32_t polynomial) {
    Crc32::Table table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        for (int bit = 0; bit < 8; ++bit)
            table[i] = table[i] >> 1 ^ (table[i] & 1 ? polynomial : 0);
    }
    return table;
}

constexpr Crc32::Table _defaultTable = BuildTable(Crc32::DefaultPolynomial);
constexpr Checksum _zero{};

}  // namespace

Checksum GetCrc32(engine::ByteView bytes) {
    return Crc32::UInt32ToBigEndianBytes(engine::Crc32(bytes));
}

Checksum GetCrc32(const std::string& fileName) {
    const engine::OpenedFile opened = engine::OpenRegularFile(fileName, O_RDONLY);
    // Tested before the general failure, since only a missing file gives zeros instead of an
    // exception.
    if (opened.fault == engine::FileFault::Missing) return _zero;
    if (!opened)
        throw std::system_error(opened.error, std::generic_category(),
                                fileName + " (" + opened.reason + ")");
    uint32_t running = 0;
    for (uint8_t block[4096];;) {
        const ssize_t got = read(opened.file.Get(), block, sizeof block);
        // A signal that interrupts the read is no failure; the read is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(errno, std::generic_category(), fileName);
        if (got == 0) return Crc32::UInt32ToBigEndianBytes(running);
        // The running value carries over from block to block. An empty file never gets here and
        // gives zeros.
        running = engine::Crc32(engine::ByteView(block, static_cast<size_t>(got)), running);
    }
}

std::string GetMd5(engine::ByteView bytes) {
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available.");
    std::string text;
    for (const uint8_t byte : digest) text += engine::ToText(byte, "x2");
    return text;
}

Crc32::Table Crc32::InitializeTable(uint32_t polynomial) {
    // The default table is built at compile time and only copied here.
    return polynomial == DefaultPolynomial ? _defaultTable : BuildTable(polynomial);
}

uint32_t Crc32::CalculateHash(const Table& table, uint32_t seed, engine::ByteView bytes,
                              size_t start, size_t size) {
    engine::ByteReader reader(bytes);
    reader.Take(start);
    // Neither the seed nor the result is inverted, so the result of one block can seed the next;
    // HashFinal does the inversion.
    for (const uint8_t byte : reader.Take(size)) seed = table[(seed ^ byte) & 0xFF] ^ seed >> 8;
    return seed;
}

Checksum Crc32::UInt32ToBigEndianBytes(uint32_t value) {
    const auto byteAt = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

}  // namespace Bastrel::Verifier
