#pragma once

#include <deque>
#include <map>

#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

/// Spare copies of any node, kept under one of its components, the `prefab`.
class PrefabPool final : public Singleton<PrefabPool> {
public:
    using Queue = std::deque<engine::Ref<engine::Component>>;

    static PrefabPool& Inst() { return Instance(); }

    /// The oldest spare, or else a new copy; switched on.
    template <class T>
    T& Spawn(T& prefab, engine::Vec3 position = {}, engine::Quat rotation = engine::kNoRotation) {
        Queue& spares = getObjectsByPrefab(prefab);
        std::erase(spares, nullptr);
        engine::Node& node = spares.empty() ? prefab.GetNode().Instantiate(position, rotation)
                                            : spares.front()->GetNode();
        if (!spares.empty()) spares.pop_front();
        node.transform.SetLocalPosition(position);
        node.transform.SetLocalRotation(rotation);
        node.SetActive(true);
        return node.template Require<T>();
    }

    /// Destroys `obj` if nothing was ever spawned from `prefab`.
    void Recycle(const engine::Component* prefab, engine::Component& obj);

    /// Destroys the spares, and the prefab too.
    void RecycleAll(const engine::Component* prefab);

    int Count(const engine::Component* prefab) const;

    /// Forgets the spares, and leaves them as they are.
    void Clear() { _prefab2objects.clear(); }

    Queue& getObjectsByPrefab(const engine::Component& prefab) { return _prefab2objects[&prefab]; }

private:
    std::map<const engine::Component*, Queue> _prefab2objects;
};

/// The pool as a component, which can also take things back after a while.
class PoolHelper final : public engine::Component {
public:
    static inline auto& Inst = engine::GameStatic<engine::Ref<PoolHelper>>();

    template <class T>
    T& Spawn(T& prefab, engine::Vec3 position = {}, engine::Quat rotation = engine::kNoRotation) {
        return PrefabPool::Inst().Spawn(prefab, position, rotation);
    }
    void Recycle(const Component* prefab, Component& obj) {
        PrefabPool::Inst().Recycle(prefab, obj);
    }
    void Recycle(const Component* prefab, Component& obj, float seconds);
    void RecycleAll(const Component* prefab) { PrefabPool::Inst().RecycleAll(prefab); }
    int Count(const Component* prefab) const { return PrefabPool::Inst().Count(prefab); }

private:
    void OnCreate() override { Inst = this; }

    engine::Routine RecycleAfter(engine::Ref<const Component> prefab, engine::Ref<Component> obj,
                                 float seconds);
};
