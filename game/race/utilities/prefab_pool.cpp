/*
 * Keeps returned objects switched off in a queue per prefab until Spawn takes them out again.
 * PoolHelper forwards to the one shared pool and adds a delayed return.
 */
#include "game/race/utilities/prefab_pool.h"

#include "engine/base/describe.h"

using namespace engine;

ENGINE_TYPE(PoolHelper, Component);

void PrefabPool::Recycle(const Component* prefab, Component& obj) {
    // Looked up with find, because [] would add a queue for a prefab that never spawned anything.
    const auto found = _prefab2objects.find(prefab);
    if (found == _prefab2objects.end()) return obj.GetNode().Destroy();
    found->second.emplace_back(obj);
    obj.GetNode().SetActive(false);
}

void PrefabPool::RecycleAll(const Component* prefab) {
    if (const auto entry = _prefab2objects.extract(prefab)) {
        for (Component* spare : entry.mapped())
            if (spare) spare->GetNode().Destroy();
    }
    if (prefab) prefab->GetNode().Destroy();
}

int PrefabPool::Count(const Component* prefab) const {
    const auto found = _prefab2objects.find(prefab);
    return found == _prefab2objects.end() ? 0 : static_cast<int>(found->second.size());
}

void PoolHelper::Recycle(const Component* prefab, Component& obj, float seconds) {
    StartRoutine(RecycleAfter(prefab, obj, seconds));
}

// Held as Refs, since either may be destroyed during the wait.
Routine PoolHelper::RecycleAfter(Ref<const Component> prefab, Ref<Component> obj, float seconds) {
    co_await Seconds(seconds);
    if (obj) Recycle(prefab, *obj);
}
