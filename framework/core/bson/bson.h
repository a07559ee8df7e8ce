#pragma once

// A tagged binary format. Every value is a ValueType byte and a little-endian payload. A text is
// its byte count, seven bits to a byte, and its UTF-8. An array or object is a 32-bit count of
// bytes and then its values, an object's each after its name; absent ones are left out.

#include <any>
#include <optional>

#include "engine/base/codecs.h"

namespace Bastrel {

/// A colour of one byte for each channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// Writes and reads the types of ValueType, described records, and std::vector, std::map and
/// std::optional of those. Bytes that make no sense, and a record type that was never described,
/// throw engine::DataError; a value of another type than expected only logs an error, and an
/// object where no record is expected reads as the default. Arrays and objects nest 100 levels
/// deep at most: the writer leaves out what lies deeper, with an error, and the reader throws.
class Bson {
public:
    enum class ValueType : uint8_t {
        // clang-format off
        Bool = 1, SByte, Byte, Char, Short, UShort, Int, UInt, Int64, UInt64, Decimal, Float,
        Double, DateTime, Enum, String, Array, Vector2, Vector3, Vector4, Color, Color32,
        Quaternion, Bounds, Rect, Matrix, Object,
        // clang-format on
    };

    struct ByteArrayComparer {
        bool operator()(const engine::Bytes& a, const engine::Bytes& b) const { return a == b; }
        size_t operator()(const engine::Bytes& bytes) const;
    };

    class Writer {
    public:
        /// Appends to `stream`.
        explicit Writer(engine::Bytes stream = {}) : _stream{std::move(stream)} {}

        /// An empty optional logs an error and writes nothing.
        template <class T>
        void Encode(const T& obj) {
            Encode(engine::TypeOf<T>(), &obj);
        }
        void Encode(const engine::Type& type, const void* obj);

        const engine::Bytes& Bytes() const { return _stream.bytes; }

    private:
        /// Whether a value of `type` may be written here; logs an error when it may not.
        bool Fits(const engine::Type& type) const;
        void EncodeValue(const engine::Type& type, const void* obj);
        void EncodeMember(const std::string& name, const engine::Type& type, const void* obj);
        void AppendBlock(ValueType tag, const Writer& block);

        engine::ByteWriter _stream;
        int _depth = 0;
    };

    class Reader {
    public:
        /// The bytes must outlive it.
        explicit Reader(engine::ByteView bytes = {}) : _stream(bytes) {}

        /// The next value: a T, or what the bytes hold instead, or nothing for an unknown tag.
        template <class T>
        std::any Decode() {
            T obj{};
            std::any other;
            if (Decode(engine::TypeOf<T>(), &obj, other)) return obj;
            return other;
        }

        /// False when the value is not of that type; a plain one is then left in `other`.
        bool Decode(const engine::Type& type, void* obj, std::any& other);

    private:
        Reader Block();
        void DecodeMembers(const engine::Type& type, void* obj);
        bool Decode(const engine::Type& type, void* obj);
        void Skip();

        engine::ByteReader _stream;
        int _depth = 0;
    };

    /// `cache` changes nothing.
    template <class T>
    static engine::Bytes ToBson(const T& obj, bool /*cache*/ = false) {
        Writer writer;
        ToBson(obj, writer);
        return writer.Bytes();
    }

    /// Writes nothing for an empty optional.
    template <class T>
    static void ToBson(const T& obj, Writer& writer) {
        if (!IsNull(engine::TypeOf<T>(), &obj)) writer.Encode(obj);
    }

    /// Nothing for no bytes, and for a value that is no T.
    template <class T>
    static std::optional<T> ToObject(engine::ByteView bson) {
        Reader reader(bson);
        return bson.empty() ? std::nullopt : ToObject<T>(reader);
    }

    template <class T>
    static std::optional<T> ToObject(Reader& reader) {
        std::any decoded = reader.Decode<T>();
        T* obj = std::any_cast<T>(&decoded);
        return obj ? std::optional<T>(std::move(*obj)) : std::nullopt;
    }

    /// Forgets the lists of members that were gathered for the types met so far.
    static void Clear();

private:
    /// Whether a value of `type` is an array or an object.
    static bool IsBlock(const engine::Type& type);
    static bool IsNull(const engine::Type& type, const void* obj);
};

}  // namespace Bastrel
