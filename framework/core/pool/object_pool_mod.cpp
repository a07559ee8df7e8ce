/*
 * Creates, finds and releases pools, which are kept in a plain list and identified by entry type
 * and name together. The overloads that take a run-time type check it with IsEntryType and then
 * share Find, Add and Remove with the templates. Work on all pools goes through ForEachPool, which
 * tolerates hooks that change the list.
 */
#include "framework/core/pool/object_pool_mod.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/core/utility/reflection_utility.h"

namespace Bastrel {
namespace {

bool IsEntryType(const engine::Type* type) {
    if (!type)
        Log::Warning("Object type is invalid.");
    else if (!ReflectionUtility::DerivesFrom(*type, typeid(SharedObject)))
        Log::Warning("Object type '{0}' is invalid.", type->name);
    else
        return true;
    return false;
}

}  // namespace

ENGINE_TYPE(ObjectPoolMod, ModBase);

std::vector<IObjectPool*> ObjectPoolMod::ObjectPools() const {
    std::vector<IObjectPool*> pools;
    for (const auto& pool : _objectPools) pools.push_back(pool.get());
    return pools;
}

IObjectPool* ObjectPoolMod::Create(const engine::Type* type, std::string_view name, bool isShared,
                                   bool didIgnoreCase) {
    if (!IsEntryType(type)) return nullptr;
    return Add(*type->info, name, isShared, didIgnoreCase,
               ReflectionUtility::GetFullName(type, name));
}

IObjectPool* ObjectPoolMod::Get(const engine::Type* type, std::string_view name) const {
    return IsEntryType(type) ? Find(*type->info, name) : nullptr;
}

// Reads the type and name from the pool, so a non-null pointer must still point to a live one.
bool ObjectPoolMod::Release(IObjectPool* pool) {
    if (!pool) Log::Warning("Object pool is invalid.");
    return pool && Remove(Find(pool->ObjectType, pool->Name));
}

void ObjectPoolMod::Unload() { ForEachPool(&IObjectPool::Unload); }

void ObjectPoolMod::OnExit() {
    // Destroy comes before clear because freeing a pool does not by itself call its entries'
    // OnUnload. The pools stay listed meanwhile, so hooks can still find them.
    ForEachPool(&IObjectPool::Destroy);
    _objectPools.clear();
}

IObjectPool* ObjectPoolMod::Find(const std::type_info& type, std::string_view name) const {
    // Pool names are compared exactly, so "Coin" and "coin" are two pools. A pool's DidIgnoreCase
    // concerns only the names of its entries.
    for (const auto& pool : _objectPools)
        if (pool->ObjectType == type && pool->Name == name) return pool.get();
    return nullptr;
}

IObjectPool* ObjectPoolMod::Add(const std::type_info& type, std::string_view name, bool isShared,
                                bool didIgnoreCase, std::string_view nameInWarning) {
    if (Find(type, name)) {
        Log::Warning("Already exist object pool '{0}'.", nameInWarning);
        return nullptr;
    }
    if (isShared)
        _objectPools.push_back(
            std::make_unique<SharedObjectPool>(type, std::string(name), didIgnoreCase));
    else
        _objectPools.push_back(
            std::make_unique<CachedObjectPool>(type, std::string(name), didIgnoreCase));
    return _objectPools.back().get();
}

bool ObjectPoolMod::Remove(const IObjectPool* pool) {
    const auto held = std::ranges::find(_objectPools, pool, &std::unique_ptr<IObjectPool>::get);
    if (held == _objectPools.end()) return false;
    // The pool leaves the list before its entries unload, so their hooks no longer find it and may
    // create another of the same type and name. It is freed on return. A null or unlisted pointer
    // has already given false.
    const auto released = std::move(*held);
    _objectPools.erase(held);
    released->Destroy();
    return true;
}

void ObjectPoolMod::ForEachPool(void (IObjectPool::*operation)()) {
    // An entry's OnUnload may create and release pools.
    const std::vector<IObjectPool*> pools = ObjectPools();
    // The references read empty for a pool that an earlier step released, which is then skipped.
    // Pools created during the loop are not visited.
    for (IObjectPool* pool : std::vector<engine::Ref<IObjectPool>>(pools.begin(), pools.end()))
        if (pool) (pool->*operation)();
}

}  // namespace Bastrel
