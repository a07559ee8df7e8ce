#pragma once

#include "framework/core/bson/bson.h"

namespace Bastrel {

/// A type that has a tag of its own in Bson, and how its payload goes.
struct PlainValue {
    /// Null for an enumeration, a container or a record.
    static const PlainValue* Of(const engine::Type& type);
    static const PlainValue* Of(Bson::ValueType tag);

    Bson::ValueType tag;
    std::string_view word;  ///< What messages call it.
    const std::type_info* type;
    void (*write)(engine::ByteWriter& stream, const void* value);

    /// Stores the value in `into`, or returns it when that is null.
    std::any (*read)(engine::ByteReader& stream, void* into);
};

void WriteBsonText(engine::ByteWriter& stream, std::string_view text);

/// Throws engine::DataError when it ends early or is no UTF-8.
std::string ReadBsonText(engine::ByteReader& stream);

}  // namespace Bastrel
