#pragma once

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "framework/core/mod.h"
#include "framework/core/pool/reference_pool.h"

namespace Bastrel {

/// A snapshot of one ReferencePool.
struct ReferenceInfo : ReferenceCounts {
    const std::type_info* Type = nullptr;
    int UnusedCount = 0;
};

/// Keeps a ReferencePool for each type, so that firing an event allocates nothing.
class ReferenceMod final : public ModBase {
public:
    /// The number of pools.
    int Count() const { return static_cast<int>(ReferenceInfos().size()); }
    std::vector<ReferenceInfo> ReferenceInfos() const;

    template <std::derived_from<IReference> T>
    std::unique_ptr<T> Acquire() {
        const std::lock_guard guard(_lock);
        return PoolOf(typeid(T)).Acquire<T>();
    }

    /// It goes to the pool of its own type, whatever the pointer's. Null is ignored.
    void Recycle(std::unique_ptr<IReference> obj);

    template <std::derived_from<IReference> T>
    void Add(int count) {
        const std::lock_guard guard(_lock);
        PoolOf(typeid(T)).Add<T>(count);
    }
    template <std::derived_from<IReference> T>
    void Remove(int count) {
        const std::lock_guard guard(_lock);
        PoolOf(typeid(T)).Remove(count);
    }
    template <std::derived_from<IReference> T>
    void RemoveAll() {
        const std::lock_guard guard(_lock);
        PoolOf(typeid(T)).RemoveAll();
    }
    /// Forgets every pool, with its counters.
    void RemoveAll();

private:
    struct TypedPool {
        const std::type_info* type;
        ReferencePool pool;
    };

    void OnCreate() override { Mod::Reference.Claim(*this); }
    void OnTick(float, float) override {}
    void OnExit() override { RemoveAll(); }

    ReferencePool& PoolOf(const std::type_info& type);

    mutable std::recursive_mutex _lock;  ///< A channel's thread takes its packets from here.
    std::unordered_map<std::type_index, TypedPool> _pools;
};

}  // namespace Bastrel
