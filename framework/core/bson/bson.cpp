/*
 * Turns values into tagged bytes and back by walking their engine::Type descriptions at run time.
 * Writer and Reader recurse alike: plain values go through the PlainValue table, while lists,
 * dictionaries and records each become a block with a stream and depth of its own. The writer
 * finishes a block before appending it, since the byte count comes first; the reader cuts the
 * block out by that count, so a mismatch inside it can't shift what follows. Both sides look up
 * record members through the lists cached in _propertyMetas.
 */
#include "framework/core/bson/bson.h"

#include "engine/base/statics.h"
#include "framework/core/bson/plain_values.h"
#include "framework/core/log.h"

namespace Bastrel {
namespace {

using engine::DataError;
using engine::Field;
using engine::Type;
using Kind = Type::Kind;

/// Arrays and objects within each other, counted from the outermost. Neither the writer nor the
/// reader goes deeper, so that whatever is written can be read.
constexpr int kDeepestNesting = 100;

bool CanNestBelow(int depth) { return depth < kDeepestNesting; }

auto& _propertyMetas = engine::GameStatic<std::map<const Type*, std::vector<const Field*>>>();

// Gathers the fields on the first request for a type. The reference outlives later insertions, as
// a std::map doesn't move its elements, but not a call of Clear.
const std::vector<const Field*>& MembersOf(const Type& type) {
    if (type.kind != Kind::Record || !Type::Find(*type.info))
        throw DataError(engine::Format("The type {0} is no described record.", type.name));
    const auto [members, isNew] = _propertyMetas.try_emplace(&type);
    if (isNew) members->second = type.AllFields();
    return members->second;
}

}  // namespace

// The second sum makes the order of the bytes count: {1, 2} gives sums 3 and 4 and hashes to 7,
// {2, 1} gives 3 and 5 and hashes to 6.
size_t Bson::ByteArrayComparer::operator()(const engine::Bytes& bytes) const {
    uint32_t sum = 0;
    uint32_t sumOfSums = 0;
    for (const uint8_t byte : bytes) sumOfSums += sum += byte;
    return sumOfSums ^ sum;
}

// Must not run while a record is being written, because EncodeValue iterates over the cached list
// itself.
void Bson::Clear() { _propertyMetas.clear(); }

bool Bson::IsBlock(const Type& type) {
    if (PlainValue::Of(type) || type.kind == Kind::Enum) return false;
    return type.kind != Kind::Optional || IsBlock(*type.element);
}

// Looks through nested optionals: one that holds an empty optional is null as well.
bool Bson::IsNull(const Type& type, const void* obj) {
    bool isNull = type.kind == Kind::Optional;
    if (isNull)
        type.forEach(obj, [&](auto&, const void* item) { isNull = IsNull(*type.element, item); });
    return isNull;
}

void Bson::Writer::Encode(const Type& type, const void* obj) {
    if (!obj || IsNull(type, obj)) return Log::Error("Obj is null, encode return.");
    EncodeValue(type, obj);
}

bool Bson::Writer::Fits(const Type& type) const {
    if (!IsBlock(type) || CanNestBelow(_depth)) return true;
    Log::Error("The values are nested deeper than {0} levels: a {1} is left out.", kDeepestNesting,
               type.name);
    return false;
}

void Bson::Writer::EncodeValue(const Type& type, const void* obj) {
    if (!Fits(type)) return;
    // Used by the container branches only. It starts one level deeper, so the writer at depth 0
    // can open blocks down to depth 100, where Fits refuses the next.
    Writer block;
    block._depth = _depth + 1;
    if (const PlainValue* plain = PlainValue::Of(type)) {
        _stream.Write(plain->tag);
        plain->write(_stream, obj);
    } else if (type.kind == Kind::Enum) {
        _stream.Write(ValueType::Enum);
        _stream.Write(static_cast<int32_t>(*type.write(obj).ToInteger()));
    } else if (type.kind == Kind::Optional) {
        type.forEach(obj, [&](auto&, const void* item) { EncodeValue(*type.element, item); });
    } else if (type.kind == Kind::List) {
        type.forEach(obj, [&](auto&, const void* item) { block.EncodeValue(*type.element, item); });
        AppendBlock(ValueType::Array, block);
    } else if (type.kind == Kind::Dictionary) {
        type.forEach(obj, [&](auto& key, const void* item) {
            block.EncodeMember(key, *type.element, item);
        });
        AppendBlock(ValueType::Object, block);
    } else {
        for (const Field* field : MembersOf(type))
            block.EncodeMember(field->name, *field->type,
                               type.Locate(*field, const_cast<void*>(obj)));
        AppendBlock(ValueType::Object, block);
    }
}

// Both checks must come before the name is written: a name without a value would make the reader
// take the next name's first byte for a tag.
void Bson::Writer::EncodeMember(const std::string& name, const Type& type, const void* obj) {
    if (IsNull(type, obj) || !Fits(type)) return;
    WriteBsonText(_stream, name);
    EncodeValue(type, obj);
}

void Bson::Writer::AppendBlock(ValueType tag, const Writer& block) {
    _stream.Write(tag);
    _stream.WriteArray(block.Bytes());
}

// Moves this stream past the whole block at once, whether or not the caller reads what is in it.
Bson::Reader Bson::Reader::Block() {
    if (!CanNestBelow(_depth))
        throw DataError(
            engine::Format("The values are nested deeper than {0} levels.", kDeepestNesting));
    Reader block(_stream.Take(_stream.ReadCount()));
    block._depth = _depth + 1;
    return block;
}

bool Bson::Reader::Decode(const Type& type, void* obj) {
    std::any dropped;
    return Decode(type, obj, dropped);
}

bool Bson::Reader::Decode(const Type& type, void* obj, std::any& other) {
    // An optional has no tag of its own in the bytes, so the element is decoded straight from this
    // position.
    if (type.kind == Kind::Optional) {
        bool decoded = false;
        type.insert(obj, {},
                    [&](void* item) { return decoded = Decode(*type.element, item, other); });
        return decoded;
    }
    const auto tag = _stream.Read<ValueType>();
    if (const PlainValue* plain = PlainValue::Of(tag)) {
        // Comparing addresses is enough, since both overloads of Of point into the same table. A
        // type that isn't plain gives null here and never fits.
        const bool fits = plain == PlainValue::Of(type);
        if (!fits) Log::Error("Bson type is {1}, but expect {0}", type.name, plain->word);
        // The payload is read even when it doesn't fit, which leaves the stream at the next value.
        // The null target makes read return the value for `other`.
        other = plain->read(_stream, fits ? obj : nullptr);
        return fits;
    }
    if (tag == ValueType::Enum) {
        if (type.kind != Kind::Enum) {
            Log::Error("Bson type is Enum, but expect {0}", type.name);
            throw DataError(engine::Format("The type {0} is no enumeration.", type.name));
        }
        engine::ReadContext context;
        type.read(obj, _stream.Read<int32_t>(), context);
        return true;
    }
    if (tag == ValueType::Array) {
        Reader block = Block();
        if (type.kind != Kind::List) Log::Error("Bson type is Array, but expect {0}", type.name);
        // No element count is stored, so the end of the block's bytes ends the list.
        while (type.kind == Kind::List && block._stream.Remaining() > 0)
            type.insert(obj, {}, [&](void* item) { return block.Decode(*type.element, item); });
        return type.kind == Kind::List;
    }
    if (tag == ValueType::Object) Block().DecodeMembers(type, obj);
    return tag == ValueType::Object;
}

void Bson::Reader::DecodeMembers(const Type& type, void* obj) {
    const bool isDict = type.kind == Kind::Dictionary;
    // Any type but a record has no members: it keeps its default, and each member is skipped.
    const auto members = type.kind == Kind::Record ? MembersOf(type) : std::vector<const Field*>();
    while (_stream.Remaining() > 0) {
        const std::string name = ReadBsonText(_stream);
        const auto member = std::ranges::find(members, name, &Field::name);
        if (member != members.end()) {
            const Type& memberType = *(*member)->type;
            void* address = type.Locate(**member, obj);
            // Lists and dictionaries are filled by insertion, so elements from the default value
            // would otherwise stay among the decoded ones. A member that the bytes don't name
            // isn't cleared and keeps its default.
            if (memberType.clear) memberType.clear(address);
            Decode(memberType, address);
        } else if (isDict) {
            type.insert(obj, name, [&](void* item) { return Decode(*type.element, item); });
        } else {
            Log::Error("The type {0} doesn't have the property '{1}'", type.name, name);
            Skip();
        }
    }
}

// Finds the end of a value from its tag alone. Plain payloads are parsed and dropped, so a skipped
// text that is no UTF-8 still throws; arrays and objects are passed by their byte count without a
// look inside.
void Bson::Reader::Skip() {
    const auto tag = _stream.Read<ValueType>();
    if (const PlainValue* plain = PlainValue::Of(tag))
        plain->read(_stream, nullptr);
    else if (tag == ValueType::Enum)
        _stream.Read<int32_t>();
    else if (tag == ValueType::Array || tag == ValueType::Object)
        Block();
}

}  // namespace Bastrel
