#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The CRC-32 of gzip and PNG. Pass an earlier result as `running` to continue it.
uint32_t Crc32(ByteView bytes, uint32_t running = 0);

/// Stored data that is cut short or makes no sense.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads little-endian data. Throws DataError rather than read or allocate past the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_Rest(bytes) {}

    size_t Remaining() const { return m_Rest.size(); }

    ByteView Take(size_t count);

    /// A number, or a struct of numbers.
    template <class T>
    T Read() {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    /// A 32-bit count of items that each take at least `itemSize` of the remaining bytes.
    size_t ReadCount(size_t itemSize = 1);

    std::string ReadString() { return std::string(AsText(Take(ReadCount()))); }

    template <class T>
    std::vector<T> ReadArray() {
        static_assert(std::is_trivially_copyable_v<T>);
        std::vector<T> items(ReadCount(sizeof(T)));
        const ByteView bytes = Take(items.size() * sizeof(T));
        if (!items.empty()) std::memcpy(items.data(), bytes.data(), bytes.size());
        return items;
    }

private:
    ByteView m_Rest;
};

/// Writes what ByteReader reads.
struct ByteWriter {
    Bytes bytes;

    void Append(ByteView more);

    /// A number, or a struct of numbers without padding.
    template <class T>
    void Write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Append({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
    }

    void WriteCount(size_t count) { Write(static_cast<uint32_t>(count)); }

    void WriteString(std::string_view text) {
        WriteCount(text.size());
        Append(AsBytes(text));
    }

    template <class T>
    void WriteArray(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteCount(items.size());
        Append({reinterpret_cast<const uint8_t*>(items.data()), items.size() * sizeof(T)});
    }
};

}  // namespace engine
