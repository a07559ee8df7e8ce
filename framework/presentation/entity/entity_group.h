#pragma once

#include "framework/core/pool/object_pool.h"
#include "framework/presentation/entity/entity.h"
#include "framework/presentation/instance_object.h"

namespace Bastrel {

class EntityObject final : public InstanceObject {
public:
    EntityObject(std::string assetName, const AssetPtr& asset, engine::Node& instance);
};

/// The shown entities of one kind, in the order they were shown, and the pool of their instances.
class EntityGroup final : public engine::Component {
public:
    void Init(std::string name);

    const std::string& Name() const { return _name; }
    int Count() const { return static_cast<int>(_entities.size()); }
    std::vector<Entity*> Entities() const;

    // An empty asset name logs an error, and finds nothing.
    bool Contains(int entityId) const { return Get(entityId) != nullptr; }
    bool Contains(std::string_view assetName) const { return Get(assetName) != nullptr; }
    Entity* Get(int entityId) const;
    Entity* Get(std::string_view assetName) const;
    std::vector<Entity*> GetAll(std::string_view assetName) const;

    /// A locked instance stays in the pool when that is unloaded.
    void SetLock(engine::Node* instance, bool locked);

    // For EntityMod.

    /// A pooled instance that was not in use, and now is; null when there is none.
    EntityObject* Spawn(std::string_view assetName) { return _entityPool.Spawn(assetName); }
    EntityObject* Spawn(const engine::Node* instance) { return _entityPool.Spawn(instance); }
    void Register(std::unique_ptr<EntityObject> entityObject);
    void Recycle(Entity& entity) { _entityPool.Recycle(&entity.GetNode()); }
    void Add(Entity& entity) { _entities.push_back(&entity); }
    void Remove(const Entity* entity);
    void Tick(float elapseSeconds, float realElapseSeconds);

private:
    std::string _name;
    std::vector<engine::Ref<Entity>> _entities;
    std::vector<engine::Ref<Entity>> _ticking;  ///< Empty in the place of one removed meanwhile.
    ObjectPool<EntityObject> _entityPool;
};

/// Those of `entities` that were made from that asset. An empty name logs an error.
std::vector<Entity*> WithAssetName(std::vector<Entity*> entities, std::string_view assetName);

}  // namespace Bastrel
