#include "engine/assets/asset.h"

#include <mutex>

#include "engine/base/describe.h"

namespace engine {
namespace {

struct Census {
    std::mutex lock;  ///< The content tool makes assets on several threads.
    std::vector<Asset*> assets;
};

// Never destroyed or reset: an asset lives for as long as anyone holds it.
Census& TheCensus() {
    static auto* census = new Census;
    return *census;
}

}  // namespace

ENGINE_TYPE(Asset, void);
ENGINE_TYPE(TextAsset, Asset);

Asset::Asset() {
    const std::lock_guard guard(TheCensus().lock);
    TheCensus().assets.push_back(this);
}

Asset::~Asset() {
    const std::lock_guard guard(TheCensus().lock);
    std::erase(TheCensus().assets, this);
}

std::vector<Asset*> Asset::All() {
    const std::lock_guard guard(TheCensus().lock);
    return TheCensus().assets;
}

void Asset::Decode(ByteReader& reader, ReadContext& links) {
    Type::Find(typeid(*this))->ReadFields(dynamic_cast<void*>(this), Value::Decode(reader), links);
}

size_t Asset::MemorySize() const {
    const Type* type = Type::Find(typeid(*this));
    return type ? type->size : sizeof *this;
}

void TextAsset::Decode(ByteReader& reader, ReadContext&) {
    const ByteView all = reader.Take(reader.Remaining());
    bytes.assign(all.begin(), all.end());
}

}  // namespace engine
