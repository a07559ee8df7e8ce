/*
 * Holds the table that ties each plain type to its tag and to the functions for its payload, and
 * the coding of texts, which object names share. Plain wraps the Put and Get overloads for one
 * type into untyped function pointers. The writer finds an entry by type and the reader by tag,
 * and both then call through it. Input that makes no valid value is refused with a DataError.
 */
#include "framework/core/bson/plain_values.h"

#include <bit>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/text.h"
#include "engine/render/mesh_data.h"

namespace Bastrel {
namespace {

using namespace engine;
using Tag = Bson::ValueType;

// Set on each byte of a text's length but the last; the lower seven bits carry the number.
constexpr uint8_t kMoreFollows = 0x80;

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

/// Decodes the character at `position`, and refuses what DecodeUtf8 would have replaced.
char32_t TakeCharacter(std::string_view text, size_t& position) {
    const size_t start = position;
    const char32_t character = DecodeUtf8(text, position);
    // DecodeUtf8 gives the replacement character for bad bytes, but a text may also contain that
    // character itself. Only the three original bytes tell the two apart.
    const bool replaced = character == kReplacementCharacter && text.substr(start, 3) != "\uFFFD";
    if (replaced || IsSurrogate(character)) throw DataError("The text is no UTF-8.");
    return character;
}

// The payloads. A type without an overload is stored as it lies in memory.

template <class T>
void Put(ByteWriter& stream, const T& value) {
    stream.Write(value);
}
template <class T>
void Get(ByteReader& stream, T& value) {
    value = stream.Read<T>();
}

// Any byte but 0 is true. Copying such a byte straight into a bool would be undefined for values
// other than 0 and 1.
void Get(ByteReader& stream, bool& value) { value = stream.Read<uint8_t>() != 0; }

// Stored as one to three bytes of UTF-8 without a count, since the first byte tells the length.
void Put(ByteWriter& stream, const char16_t& value) {
    if (IsSurrogate(value)) throw DataError("Half of a surrogate pair is no character.");
    std::string text;
    AppendUtf8(text, value);
    stream.Append(AsBytes(text));
}
void Get(ByteReader& stream, char16_t& value) {
    // Peeks through a copy of the reader, so Take still gets the first byte. Its leading one bits
    // give the length: 0x41 has none and counts as 1, 0xC3 has two, 0xE2 has three.
    const int length = std::max(1, std::countl_one(ByteReader(stream).Read<uint8_t>()));
    size_t position = 0;
    const char32_t character = TakeCharacter(AsText(stream.Take(length)), position);
    if (character > 0xFFFF) throw DataError("The character does not fit 16 bits.");
    value = static_cast<char16_t>(character);
}

void Put(ByteWriter& stream, const Decimal& value) { stream.Write(value.ToBits()); }
void Get(ByteReader& stream, Decimal& value) {
    const auto read = Decimal::FromBits(stream.Read<Decimal::Bits>());
    if (!read) throw DataError("The bytes are no decimal number.");
    value = *read;
}

void Put(ByteWriter& stream, const DateTime& value) {
    // The division comes first and drops the fraction of a second: 1.75 seconds after the epoch
    // are stored as 1000.
    stream.Write<int64_t>((value - DateTime::UnixEpoch()).ticks / TimeSpan::kSecond * 1000);
}
void Get(ByteReader& stream, DateTime& value) {
    const auto since1970 = [](DateTime date) {
        return (date - DateTime::UnixEpoch()).ticks / TimeSpan::kMillisecond;
    };
    const auto milliseconds = stream.Read<int64_t>();
    // Checked while still in milliseconds, so that a huge number can't overflow the conversion to
    // ticks.
    if (milliseconds < since1970({}) || milliseconds > since1970({9999, 12, 31, 23, 59, 59, 999}))
        throw DataError("The date is outside the calendar.");
    value = DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(milliseconds);
}

void Put(ByteWriter& stream, const std::string& value) { WriteBsonText(stream, value); }
void Get(ByteReader& stream, std::string& value) { value = ReadBsonText(stream); }

void Put(ByteWriter& stream, const Quat& value) {
    stream.Write(Vec4(value.x, value.y, value.z, value.w));
}
void Get(ByteReader& stream, Quat& value) {
    const auto parts = stream.Read<Vec4>();
    // The bytes hold x, y, z, w, but the constructor takes w first.
    value = Quat(parts.w, parts.x, parts.y, parts.z);
}

// Stored as centre and half the size: corners (1, 1, 1) and (3, 5, 7) become (2, 3, 4) and (1, 2,
// 3).
void Put(ByteWriter& stream, const Bounds& value) {
    stream.Write(std::array{value.Center(), value.Size() / 2.0f});
}
void Get(ByteReader& stream, Bounds& value) {
    const auto [center, extents] = stream.Read<std::array<Vec3, 2>>();
    value = {center - extents, center + extents};
}

void Put(ByteWriter& stream, const Rect& value) {
    stream.Write(std::array{value.min, value.Size()});
}
void Get(ByteReader& stream, Rect& value) {
    const auto [corner, size] = stream.Read<std::array<Vec2, 2>>();
    value = {corner, corner + size};
}

// New overloads of Put and Get belong above this template. For a built-in type, one declared below
// would not be found, and the generic version would silently be used.
template <class T>
PlainValue Plain(Tag tag, std::string_view word) {
    return {
        tag, word, &typeid(T),
        [](ByteWriter& stream, const void* value) { Put(stream, *static_cast<const T*>(value)); },
        [](ByteReader& stream, void* into) {
            T value{};
            Get(stream, into ? *static_cast<T*>(into) : value);
            return into ? std::any() : std::any(value);
        }};
}

// Enum, Array and Object are absent because Bson handles these tags itself. Entries are compared
// by address, so each tag may occur only once.
const PlainValue kPlainValues[] = {
    Plain<bool>(Tag::Bool, "bool"),
    Plain<int8_t>(Tag::SByte, "sbyte"),
    Plain<uint8_t>(Tag::Byte, "byte"),
    Plain<char16_t>(Tag::Char, "char"),
    Plain<int16_t>(Tag::Short, "short"),
    Plain<uint16_t>(Tag::UShort, "ushort"),
    Plain<int32_t>(Tag::Int, "int"),
    Plain<uint32_t>(Tag::UInt, "uint"),
    Plain<int64_t>(Tag::Int64, "long"),
    Plain<uint64_t>(Tag::UInt64, "ulong"),
    Plain<Decimal>(Tag::Decimal, "decimal"),
    Plain<float>(Tag::Float, "float"),
    Plain<double>(Tag::Double, "double"),
    Plain<DateTime>(Tag::DateTime, "DateTime"),
    Plain<std::string>(Tag::String, "string"),
    Plain<Vec2>(Tag::Vector2, "vector2"),
    Plain<Vec3>(Tag::Vector3, "vector3"),
    Plain<Vec4>(Tag::Vector4, "vector4"),
    Plain<Color>(Tag::Color, "color"),
    Plain<Color32>(Tag::Color32, "color32"),
    Plain<Quat>(Tag::Quaternion, "quaternion"),
    Plain<Bounds>(Tag::Bounds, "bounds"),
    Plain<Rect>(Tag::Rect, "rect"),
    Plain<Mat4>(Tag::Matrix, "matrix4x4"),
};

}  // namespace

const PlainValue* PlainValue::Of(const Type& type) {
    for (const PlainValue& plain : kPlainValues)
        if (*plain.type == *type.info) return &plain;
    return nullptr;
}

const PlainValue* PlainValue::Of(Tag tag) {
    const auto* found = std::ranges::find(kPlainValues, tag, &PlainValue::tag);
    return found == std::end(kPlainValues) ? nullptr : found;
}

// Writes the length in groups of seven bits, lowest first: 300 becomes 0xAC 0x02. An empty text is
// a single 0 byte.
void WriteBsonText(ByteWriter& stream, std::string_view text) {
    size_t count = text.size();
    for (; count >= kMoreFollows; count >>= 7)
        stream.Write(static_cast<uint8_t>(count | kMoreFollows));
    stream.Write(static_cast<uint8_t>(count));
    stream.Append(AsBytes(text));
}

std::string ReadBsonText(ByteReader& stream) {
    // Five groups of seven bits; a sixth byte is refused before it is read.
    constexpr int kWidestCount = 35;
    size_t count = 0;
    for (int shift = 0, more = 1; more; shift += 7) {
        if (shift == kWidestCount) throw DataError("The length of a text does not end.");
        const size_t group = stream.Read<uint8_t>();
        count |= (group & (kMoreFollows - 1)) << shift;
        more = group & kMoreFollows;
    }
    const std::string_view text = AsText(stream.Take(count));
    // Walks the text only to check it, as TakeCharacter throws at the first bad character.
    for (size_t position = 0; position < text.size();) TakeCharacter(text, position);
    return std::string(text);
}

}  // namespace Bastrel
