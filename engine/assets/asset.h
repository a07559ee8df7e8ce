#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/object.h"
#include "engine/base/type.h"

namespace engine {

/// Shared, mostly read-only data, such as a mesh or a template; hold it by std::shared_ptr.
/// A kind of asset is a described subclass that can be made without arguments.
class Asset : public Object {
public:
    Asset();
    ~Asset() override;

    /// Every asset in memory, loaded or made at run time.
    static std::vector<Asset*> All();

    /// Fills it from its stored bytes; throws DataError when they make no sense. Other assets come
    /// from `links`. By default the bytes are a Value with its described fields.
    virtual void Decode(ByteReader& reader, ReadContext& links);

    /// The bytes that it holds, without those of the assets it links to.
    virtual size_t MemorySize() const;

    /// Its path among the content's sources, without extension: "ui/coin".
    std::string name;
};

/// Text or bytes, as they were stored.
class TextAsset final : public Asset {
public:
    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override { return sizeof *this + bytes.size(); }

    std::string_view Text() const { return AsText(bytes); }

    Bytes bytes;
};

}  // namespace engine
