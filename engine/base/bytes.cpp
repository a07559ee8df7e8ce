/*
 * Checks each length against the bytes left before using it, so that damaged data throws.
 */
#include "engine/base/bytes.h"

#include <fmt/core.h>
#include <zlib.h>

#include <bit>

namespace engine {

// Numbers are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

uint32_t Crc32(ByteView bytes, uint32_t running) {
    // An empty view may hold a null pointer, for which zlib returns its starting value and forgets
    // `running`.
    if (bytes.empty()) return running;
    return static_cast<uint32_t>(crc32_z(running, bytes.data(), bytes.size()));
}

ByteView ByteReader::Take(size_t count) {
    if (count > m_Rest.size()) {
        throw DataError(
            fmt::format("The data ends early: {} bytes wanted, {} left.", count, m_Rest.size()));
    }
    const ByteView taken = m_Rest.first(count);
    m_Rest = m_Rest.subspan(count);
    return taken;
}

size_t ByteReader::ReadCount(size_t itemSize) {
    const size_t count = Read<uint32_t>();
    // Dividing cannot overflow. With 10 bytes left, 2 items of 4 pass and 3 do not.
    if (count > m_Rest.size() / itemSize) {
        throw DataError(
            fmt::format("A count of {} does not fit the {} bytes left.", count, m_Rest.size()));
    }
    return count;
}

void ByteWriter::Append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

}  // namespace engine
