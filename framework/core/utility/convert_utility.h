#pragma once

#include <bit>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/base/bytes.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Bastrel {

namespace StreamExtension {

/// Appends `bytes` to the stream and adds their number to `offset`.
void WriteByteArray(engine::ByteWriter& stream, engine::ByteView bytes, int& offset);

}  // namespace StreamExtension

/// Values to bytes and back, in the machine's byte order, and screen lengths between units.
namespace ConvertUtility {

inline constexpr float InchesToCentimeters = 2.54f;
inline constexpr float CentimetersToInches = 0.39370078f;
inline constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

/// Dots per inch. While it is not above 0, the conversions below warn and return their input.
extern float& ScreenDpi;

float GetCentimetersFromPixels(float pixels);
float GetPixelsFromCentimeters(float centimeters);
float GetInchesFromPixels(float pixels);
float GetPixelsFromInches(float inches);

template <class T>
requires std::is_arithmetic_v<T> engine::Bytes GetBytes(T value) {
    engine::ByteWriter writer;
    writer.Write(value);
    return writer.bytes;
}
/// The UTF-8 bytes, without length or terminator.
engine::Bytes GetBytes(std::string_view text);
engine::Bytes GetBytes(engine::Vec2 vector);
engine::Bytes GetBytes(engine::Vec3 vector);
engine::Bytes GetBytes(engine::Color color);
/// In the order x, y, z, w.
engine::Bytes GetBytes(engine::Quat rotation);
/// A 32-bit count, then the vectors.
engine::Bytes GetBytes(std::span<const engine::Vec2> vectors);
engine::Bytes GetBytes(std::span<const engine::Vec3> vectors);

/// Reads a T from the start of the bytes, or at `startIndex`, which then moves past it. A value
/// that would reach past the end throws engine::DataError and leaves the index where it was.
template <class T>
struct Reader {
    T operator()(engine::ByteView bytes, int& startIndex) const;
    T operator()(engine::ByteView bytes) const {
        int startIndex = 0;
        return (*this)(bytes, startIndex);
    }
};

inline constexpr Reader<bool> GetBoolean;
inline constexpr Reader<char16_t> GetChar;
inline constexpr Reader<int16_t> GetInt16;
inline constexpr Reader<uint16_t> GetUInt16;
inline constexpr Reader<int32_t> GetInt32;
inline constexpr Reader<uint32_t> GetUInt32;
inline constexpr Reader<int64_t> GetInt64;
inline constexpr Reader<uint64_t> GetUInt64;
inline constexpr Reader<float> GetSingle;
inline constexpr Reader<double> GetDouble;
inline constexpr Reader<engine::Vec2> GetVector2;
inline constexpr Reader<engine::Vec3> GetVector3;
inline constexpr Reader<engine::Color> GetColor;
inline constexpr Reader<engine::Quat> GetQuaternion;
inline constexpr Reader<std::vector<engine::Vec2>> GetVector2Array;
inline constexpr Reader<std::vector<engine::Vec3>> GetVector3Array;

/// All the bytes as text. Absent bytes warn and give the empty text.
std::string GetString(std::optional<engine::ByteView> bytes);
/// All the bytes, wherever the index stands; it grows by their number.
std::string GetString(std::optional<engine::ByteView> bytes, int& startIndex);

}  // namespace ConvertUtility
}  // namespace Bastrel
