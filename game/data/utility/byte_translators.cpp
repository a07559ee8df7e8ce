/*
 * Turns described objects into bytes and back, with an engine Value as the step between. Serialize
 * writes the type's name and then the Value that ToValue builds by walking the type; Deserialize
 * checks the name and lets FromValue fill the object by the same walk. Both walks ask SurrogateFor
 * first, then treat sequences and records as maps, and leave other kinds to the type's own write
 * and read. A change to one walk therefore needs its match in the other. The text functions at the
 * end work on their own.
 */
#include "game/data/utility/byte_translators.h"

#include "framework/core/log.h"

namespace Bastrel {

using engine::Color;
using engine::DataError;
using engine::Quat;
using engine::Type;
using engine::Value;
using engine::Vec3;

// GetObjectData and SetObjectData access the members as floats at these offsets, so a member
// listed here must be a float.
Vector3SerializationSurrogate::Vector3SerializationSurrogate()
    : SerializationSurrogate{
          typeid(Vec3),
          {{ValX, offsetof(Vec3, x)}, {ValY, offsetof(Vec3, y)}, {ValZ, offsetof(Vec3, z)}}} {}

ColorSerializationSurrogate::ColorSerializationSurrogate()
    : SerializationSurrogate{typeid(Color),
                             {{ValR, offsetof(Color, r)},
                              {ValG, offsetof(Color, g)},
                              {ValB, offsetof(Color, b)},
                              {ValA, offsetof(Color, a)}}} {}

QuaternionSerializationSurrogate::QuaternionSerializationSurrogate()
    : SerializationSurrogate{typeid(Quat),
                             {{ValW, offsetof(Quat, w)},
                              {ValX, offsetof(Quat, x)},
                              {ValY, offsetof(Quat, y)},
                              {ValZ, offsetof(Quat, z)}}} {}

namespace {

// Storing them as the base type loses nothing, since the derived types add only static names and a
// constructor.
const SerializationSurrogate surrogateSelector[] = {Vector3SerializationSurrogate(),
                                                    ColorSerializationSurrogate()};

const SerializationSurrogate* SurrogateFor(const Type& type) {
    for (const auto& surrogate : surrogateSelector)
        if (surrogate.type == *type.info) return &surrogate;
    return nullptr;
}

std::vector<const engine::Field*> FieldsOf(const Type& record) {
    if (!Type::Find(*record.info))
        throw DataError("The type " + record.name + " is not described.");
    return record.AllFields();
}

bool IsSequence(const Type& type) {
    return type.kind == Type::Kind::List || type.kind == Type::Kind::Optional;
}

// A record becomes a map from its fields' names, and a sequence a map with empty keys.

Value ToValue(const Type& type, const void* obj) {
    // Asked before the kind, so that a surrogate wins even over a type's description as a record.
    if (const auto* surrogate = SurrogateFor(type)) return surrogate->GetObjectData(obj);
    Value::Map map;
    if (IsSequence(type)) {
        type.forEach(obj, [&](auto& key, const void* item) {
            map.emplace_back(key, ToValue(*type.element, item));
        });
    } else if (type.kind == Type::Kind::Record) {
        for (const engine::Field* field : FieldsOf(type))
            map.emplace_back(field->name,
                             ToValue(*field->type, type.Locate(*field, const_cast<void*>(obj))));
    } else {
        return type.write(obj);
    }
    return map;
}

void FromValue(const Type& type, void* obj, const Value& value) {
    if (const auto* surrogate = SurrogateFor(type)) return surrogate->SetObjectData(obj, value);
    if (!IsSequence(type) && type.kind != Type::Kind::Record) {
        engine::ReadContext context;
        return type.read(obj, value, context);
    }
    if (!value.If<Value::Map>()) throw DataError("The bytes hold no " + type.name + ".");
    if (!IsSequence(type)) {
        // Matched by name: an entry without a field is ignored, and a field without an entry keeps
        // the value it has. Bytes with a and b, read into a record with a and c, set a only.
        for (const engine::Field* field : FieldsOf(type))
            if (const Value* entry = value.Find(field->name))
                FromValue(*field->type, type.Locate(*field, obj), *entry);
        return;
    }
    // Without this, the elements read would join those that the object already holds.
    type.clear(obj);
    for (const auto& entry : *value.If<Value::Map>()) {
        type.insert(obj, entry.first, [&](void* item) {
            FromValue(*type.element, item, entry.second);
            return true;
        });
    }
}

}  // namespace

Value SerializationSurrogate::GetObjectData(const void* obj) const {
    Value data;
    for (const auto& [key, offset] : keys)
        data.Set(key, *reinterpret_cast<const float*>(static_cast<const char*>(obj) + offset));
    return data;
}

void SerializationSurrogate::SetObjectData(void* obj, const Value& data) const {
    engine::ReadContext context;
    for (const auto& [key, offset] : keys) {
        // A missing key is read as an empty Value, and not skipped as a missing field is in
        // FromValue.
        const Value* entry = data.Find(key);
        engine::ReadValue(*reinterpret_cast<float*>(static_cast<char*>(obj) + offset),
                          entry ? *entry : Value(), context);
    }
}

engine::Bytes StructTranslatorUtility::Serialize(const Type& type, const void* obj) {
    engine::ByteWriter writer;
    writer.WriteString(type.name);
    ToValue(type, obj).Encode(writer);
    return writer.bytes;
}

void StructTranslatorUtility::Deserialize(const Type& type, void* obj, engine::ByteView buffer) {
    engine::ByteReader reader(buffer);
    // Checked before the object is touched. A renamed type no longer reads the bytes written under
    // its former name.
    if (reader.ReadString() != type.name) throw DataError("The bytes hold no " + type.name + ".");
    FromValue(type, obj, Value::Decode(reader));
}

engine::Bytes ReadWriteStringUtility::GetBytesWithSize(std::string_view value) {
    engine::ByteWriter writer;
    writer.WriteString(value);
    return writer.bytes;
}

std::string ReadWriteStringUtility::GetStringWithSize(std::optional<engine::ByteView> bytes,
                                                      int& startIndex) {
    if (!bytes) {
        Log::Warning("Value is invalid.");
        return {};
    }
    engine::ByteReader reader(*bytes);
    reader.Take(static_cast<size_t>(startIndex));
    std::string text = reader.ReadString();
    // Counted from the start of the bytes, so that the next call reads on from there. Starting at
    // 4 in 20 bytes, a text of 3 bytes takes 4 + 3 more, 9 remain, and the index becomes 11.
    startIndex = static_cast<int>(bytes->size() - reader.Remaining());
    return text;
}

}  // namespace Bastrel
