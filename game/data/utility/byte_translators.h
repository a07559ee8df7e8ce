#pragma once

// Objects and texts to bytes and back. Bytes that do not fit throw engine::DataError.

#include <optional>

#include "engine/base/codecs.h"

namespace Bastrel {

/// A type that converts itself.
class IReadWriteBytes {
public:
    virtual ~IReadWriteBytes() = default;
    virtual engine::Bytes WriteBytes() const = 0;
    virtual void ReadBytes(engine::ByteView bytes) = 0;
};

/// Stands in for one of the engine's types in the general serialiser, as named floats.
struct SerializationSurrogate {
    engine::Value GetObjectData(const void* obj) const;
    void SetObjectData(void* obj, const engine::Value& data) const;

    const std::type_info& type;

    /// In the order written, each with its offset in the object.
    std::vector<std::pair<const char*, size_t>> keys;
};

struct Vector3SerializationSurrogate : SerializationSurrogate {
    static constexpr const char* ValX = "x";
    static constexpr const char* ValY = "y";
    static constexpr const char* ValZ = "z";

    Vector3SerializationSurrogate();
};

struct ColorSerializationSurrogate : SerializationSurrogate {
    static constexpr const char* ValR = "r";
    static constexpr const char* ValG = "g";
    static constexpr const char* ValB = "b";
    static constexpr const char* ValA = "a";

    ColorSerializationSurrogate();
};

struct QuaternionSerializationSurrogate : SerializationSurrogate {
    static constexpr const char* ValW = "w";
    static constexpr const char* ValX = "x";
    static constexpr const char* ValY = "y";
    static constexpr const char* ValZ = "z";

    QuaternionSerializationSurrogate();
};

class StructTranslatorUtility {
public:
    static engine::Bytes ToByteArray(const IReadWriteBytes& obj) { return obj.WriteBytes(); }

    template <std::derived_from<IReadWriteBytes> T>
    static T ToClass(engine::ByteView buffer) {
        T obj;
        obj.ReadBytes(buffer);
        return obj;
    }

    // The general serialiser: the type's name and its described fields.

    template <class T>
    static engine::Bytes ToByteArrayCommon(const T& obj) {
        return Serialize(engine::TypeOf<T>(), &obj);
    }

    /// Nothing for no bytes.
    template <class T>
    static std::optional<T> ToStructureCommon(engine::ByteView buffer) {
        std::optional<T> obj;
        if (!buffer.empty()) Deserialize(engine::TypeOf<T>(), &obj.emplace(), buffer);
        return obj;
    }

    // A plain record as it lies in memory.

    template <class T>
    static engine::Bytes ToByteArrayWithMarshall(const T& obj) {
        engine::ByteWriter writer;
        writer.Write(obj);
        return writer.bytes;
    }

    template <class T>
    static T ToStructureWithMarshall(engine::ByteView buffer) {
        return engine::ByteReader(buffer).Read<T>();
    }

    /// Always T's default value.
    template <class T>
    static T ToStructure(engine::ByteView /*buffer*/) {
        return T{};
    }

private:
    static engine::Bytes Serialize(const engine::Type& type, const void* obj);
    static void Deserialize(const engine::Type& type, void* obj, engine::ByteView buffer);
};

/// A text after the 32-bit count of its bytes.
namespace ReadWriteStringUtility {

engine::Bytes GetBytesWithSize(std::string_view value);

/// Moves `startIndex` past it, unless it throws. Absent bytes warn and give the empty text.
std::string GetStringWithSize(std::optional<engine::ByteView> bytes, int& startIndex);

}  // namespace ReadWriteStringUtility
}  // namespace Bastrel
