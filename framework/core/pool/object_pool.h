#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/core/pool/shared_object.h"

namespace Bastrel {

struct PoolObjectInfo {
    std::string Name;
    bool Locked = false;
    int UseCount = 0;
};

/// Owns entries that are dear to make again, and finds them by name or by target. A name or target
/// that it does not hold gives false or null, silently. An entry's hooks may use the pool.
class IObjectPool : public engine::Object {
public:
    IObjectPool(const std::type_info& objectType, std::string name, bool didIgnoreCase);

    const std::type_info& ObjectType;  ///< Of the entries.
    const std::string Name;
    const bool DidIgnoreCase;

    int Count() const { return static_cast<int>(_entries.size()); }
    /// The entries that are neither in use nor locked.
    int CanUnloadCount() const;
    /// Sorted by name.
    std::vector<PoolObjectInfo> ObjectInfos() const;

    /// Takes the entry without spawning it. Warns, and drops it, if its target is already here.
    void Register(std::unique_ptr<SharedObject> entry);
    bool Contains(const SharedObject* entry) const { return entry && Find(entry->Target); }

    bool CanSpawn(std::string_view name) const { return Available(name) != nullptr; }
    bool CanSpawn(const engine::Object* target) const { return Available(target) != nullptr; }
    SharedObject* Spawn(std::string_view name) { return Use(Available(name)); }
    SharedObject* Spawn(const engine::Object* target) { return Use(Available(target)); }
    void Recycle(const engine::Object* target);
    void SetLock(const engine::Object* target, bool locked);

    /// Unloads, oldest first, the entries that are neither in use nor locked.
    void Unload();
    /// Unloads every entry by force.
    void Destroy();

private:
    struct NameRule {
        using is_transparent = void;
        bool ignoreCase;

        size_t operator()(std::string_view name) const;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    /// The one to hand out among entries of one name, which come oldest first; or null.
    virtual SharedObject* Choose(std::span<SharedObject* const> entries) const = 0;

    SharedObject* Find(const engine::Object* target) const;
    SharedObject* Available(std::string_view name) const;
    SharedObject* Available(const engine::Object* target) const;
    static SharedObject* Use(SharedObject* entry);
    void Add(std::unique_ptr<SharedObject> entry);
    std::unique_ptr<SharedObject> Remove(const SharedObject& entry);

    /// An entry with the keys it was added under: it may have changed its own since.
    struct Held {
        std::unique_ptr<SharedObject> entry;
        const engine::Object* target;
        std::vector<SharedObject*>* namesakes;
    };

    std::vector<Held> _entries;
    std::unordered_map<const engine::Object*, SharedObject*> targetToObjects;
    std::unordered_map<std::string, std::vector<SharedObject*>, NameRule, NameRule> _nameToObjects;
};

/// Any number of entries under one name, each for one user at a time.
class CachedObjectPool final : public IObjectPool {
    using IObjectPool::IObjectPool;
    SharedObject* Choose(std::span<SharedObject* const> entries) const override;
};

/// One entry for each name, for any number of users at once.
class SharedObjectPool final : public IObjectPool {
    using IObjectPool::IObjectPool;
    SharedObject* Choose(std::span<SharedObject* const> entries) const override;
};

/// A handle to a pool whose entries are of type T. It reads empty once the pool is released.
template <class T>
class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(IObjectPool* pool) : _pool(pool) {}

    explicit operator bool() const { return _pool != nullptr; }
    /// The pool itself, for its counts and snapshots.
    IObjectPool* Get() const { return _pool; }

    void Register(std::unique_ptr<T> entry) const { _pool->Register(std::move(entry)); }

    // `key` is a name or a target.
    bool CanSpawn(const auto& key) const { return _pool->CanSpawn(key); }
    T* Spawn(const auto& key) const { return static_cast<T*>(_pool->Spawn(key)); }

    void Recycle(const engine::Object* target) const { _pool->Recycle(target); }
    void SetLock(const engine::Object* target, bool locked) const {
        _pool->SetLock(target, locked);
    }
    void Unload() const { _pool->Unload(); }

private:
    engine::Ref<IObjectPool> _pool;
};

}  // namespace Bastrel
