#include "framework/core/pool/reference_mod.h"

#include "engine/base/describe.h"

namespace Bastrel {

ENGINE_TYPE(ReferenceMod, ModBase);

std::vector<ReferenceInfo> ReferenceMod::ReferenceInfos() const {
    std::vector<ReferenceInfo> infos;
    for (const auto& [key, entry] : _pools)
        infos.push_back({entry.pool.Counts(), entry.type, entry.pool.UnusedCount()});
    return infos;
}

void ReferenceMod::Recycle(std::unique_ptr<IReference> obj) {
    if (const IReference* reference = obj.get()) PoolOf(typeid(*reference)).Recycle(std::move(obj));
}

ReferencePool& ReferenceMod::PoolOf(const std::type_info& type) {
    TypedPool& entry = _pools[type];
    entry.type = &type;
    return entry.pool;
}

}  // namespace Bastrel
