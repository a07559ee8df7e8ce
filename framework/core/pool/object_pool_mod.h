#pragma once

#include "framework/core/mod.h"
#include "framework/core/pool/object_pool.h"

namespace Bastrel {

/// Owns the object pools, one for each entry type and name. A type given at run time must have been
/// described as a SharedObject; any other warns and gives nothing.
class ObjectPoolMod final : public ModBase {
public:
    int Count() const { return static_cast<int>(_objectPools.size()); }
    /// In the order they were made.
    std::vector<IObjectPool*> ObjectPools() const;

    /// A SharedObjectPool, or else a CachedObjectPool. Warns and gives nothing if it exists.
    template <std::derived_from<SharedObject> T>
    ObjectPool<T> Create(std::string_view name, bool isShared, bool didIgnoreCase) {
        return ObjectPool<T>(Add(typeid(T), name, isShared, didIgnoreCase, name));
    }
    IObjectPool* Create(const engine::Type* type, std::string_view name, bool isShared,
                        bool didIgnoreCase);

    template <std::derived_from<SharedObject> T>
    ObjectPool<T> Get(std::string_view name = {}) const {
        return ObjectPool<T>(Find(typeid(T), name));
    }
    IObjectPool* Get(const engine::Type* type, std::string_view name = {}) const;

    template <std::derived_from<SharedObject> T>
    bool Contains(std::string_view name = {}) const {
        return Find(typeid(T), name) != nullptr;
    }
    bool Contains(const engine::Type* type, std::string_view name = {}) const {
        return Get(type, name) != nullptr;
    }

    /// Destroys a pool and removes it; false when there is none.
    template <std::derived_from<SharedObject> T>
    bool Release(std::string_view name = {}) {
        return Remove(Find(typeid(T), name));
    }
    bool Release(const engine::Type* type, std::string_view name = {}) {
        return Remove(Get(type, name));
    }
    template <class T>
    bool Release(const ObjectPool<T>& pool) {
        return Release(pool.Get());
    }
    bool Release(IObjectPool* pool);

    /// Has every pool drop what is neither in use nor locked.
    void Unload();

private:
    void OnCreate() override { Mod::ObjectPool.Claim(*this); }
    void OnTick(float, float) override {}
    void OnExit() override;

    IObjectPool* Find(const std::type_info& type, std::string_view name) const;
    IObjectPool* Add(const std::type_info& type, std::string_view name, bool isShared,
                     bool didIgnoreCase, std::string_view nameInWarning);
    bool Remove(const IObjectPool* pool);
    void ForEachPool(void (IObjectPool::*operation)());

    std::vector<std::unique_ptr<IObjectPool>> _objectPools;
};

}  // namespace Bastrel
