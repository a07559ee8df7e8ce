#include "framework/core/utility/verifier.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

#include "engine/base/format.h"

namespace Bastrel::Verifier {
namespace {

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
    if (!std::filesystem::exists(fileName)) return _zero;
    std::ifstream file(fileName, std::ios::binary);
    uint32_t running = 0;
    for (char block[4096]; file.read(block, sizeof block), file.gcount() > 0;)
        running = engine::Crc32(engine::AsBytes({block, block + file.gcount()}), running);
    if (!file.eof()) throw std::system_error(errno, std::generic_category(), fileName);
    return Crc32::UInt32ToBigEndianBytes(running);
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
    return polynomial == DefaultPolynomial ? _defaultTable : BuildTable(polynomial);
}

uint32_t Crc32::CalculateHash(const Table& table, uint32_t seed, engine::ByteView bytes,
                              size_t start, size_t size) {
    engine::ByteReader reader(bytes);
    reader.Take(start);
    for (const uint8_t byte : reader.Take(size)) seed = table[(seed ^ byte) & 0xFF] ^ seed >> 8;
    return seed;
}

Checksum Crc32::UInt32ToBigEndianBytes(uint32_t value) {
    const auto byteAt = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

}  // namespace Bastrel::Verifier
