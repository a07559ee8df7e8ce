/*
 * Guards a map of per-type pools with one lock, held through each operation; the pools themselves
 * do no locking.
 */
#include "framework/core/pool/reference_mod.h"

#include "engine/base/describe.h"

namespace Bastrel {

ENGINE_TYPE(ReferenceMod, ModBase);

std::vector<ReferenceInfo> ReferenceMod::ReferenceInfos() const {
    const std::lock_guard guard(_lock);
    std::vector<ReferenceInfo> infos;
    for (const auto& [key, entry] : _pools)
        infos.push_back({entry.pool.Counts(), entry.type, entry.pool.UnusedCount()});
    return infos;
}

void ReferenceMod::Recycle(std::unique_ptr<IReference> obj) {
    const std::lock_guard guard(_lock);
    // The object's OnRecycle runs under the lock, which is recursive, so it may recycle further
    // objects itself.
    if (const IReference* reference = obj.get()) PoolOf(typeid(*reference)).Recycle(std::move(obj));
}

void ReferenceMod::RemoveAll() {
    const std::lock_guard guard(_lock);
    _pools.clear();
}

// Makes the pool on first use. Callers must hold the lock for as long as they use the result.
ReferencePool& ReferenceMod::PoolOf(const std::type_info& type) {
    TypedPool& entry = _pools[type];
    entry.type = &type;
    return entry.pool;
}

}  // namespace Bastrel
