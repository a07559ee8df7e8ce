/*
 * Keeps the shown entities of a group, finds them by id or asset name, ticks them, and passes
 * their instances to and from a pool. Init has to run first, since it creates that pool. Ticking
 * works on a copy of the list, which lets entities be shown and hidden from within a tick.
 */
#include "framework/presentation/entity/entity_group.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/profiler.h"

namespace Bastrel {

ENGINE_TYPE(EntityGroup, engine::Component);

EntityObject::EntityObject(std::string assetName, const AssetPtr& asset, engine::Node& instance)
    : InstanceObject(std::move(assetName), asset, instance) {
    // The error is only logged; the object is still constructed.
    if (!asset) Log::Error("Entity asset is invalid.");
}

// The list is taken by value, so the caller's own stays whole, and the order is kept.
std::vector<Entity*> WithAssetName(std::vector<Entity*> entities, std::string_view assetName) {
    if (assetName.empty()) Log::Error("Entity asset name is invalid.");
    std::erase_if(entities, [=](const Entity* entity) { return entity->AssetName != assetName; });
    return entities;
}

void EntityGroup::Init(std::string name) {
    _name = std::move(name);
    _entityPool = Mod::ObjectPool->Create<EntityObject>(engine::Format("Entity Pool ({0})", _name),
                                                        false, true);
}

std::vector<Entity*> EntityGroup::Entities() const {
    std::vector<Entity*> entities(_entities.begin(), _entities.end());
    // References that read as null are left out, so the result can be shorter than Count().
    std::erase(entities, nullptr);
    return entities;
}

Entity* EntityGroup::Get(int entityId) const {
    for (Entity* entity : _entities)
        if (entity && entity->Id == entityId) return entity;
    return nullptr;
}

Entity* EntityGroup::Get(std::string_view assetName) const {
    const std::vector<Entity*> all = GetAll(assetName);
    // The first is the one shown longest ago.
    return all.empty() ? nullptr : all.front();
}

std::vector<Entity*> EntityGroup::GetAll(std::string_view assetName) const {
    return WithAssetName(Entities(), assetName);
}

void EntityGroup::SetLock(engine::Node* instance, bool locked) {
    if (!instance) return Log::Error("Entity instance is invalid.");
    _entityPool.SetLock(instance, locked);
}

void EntityGroup::Register(std::unique_ptr<EntityObject> entityObject) {
    _entityPool.Register(std::move(entityObject));
}

void EntityGroup::Remove(const Entity* entity) {
    // Null references are cleared away on this occasion too.
    std::erase_if(_entities, [entity](const Entity* each) { return !each || each == entity; });
    // Tick may be walking this list, so the slot is emptied and not erased, which would shift the
    // others under the loop.
    for (auto& waiting : _ticking)
        if (waiting == entity) waiting = nullptr;
}

void EntityGroup::Tick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("EntityMod.EntityGroup.Tick");
    // If A hides B while A, B and C tick, B's slot becomes null and C still gets its turn. An
    // entity added meanwhile waits for the next tick.
    _ticking = _entities;
    for (Entity* entity : _ticking)
        if (entity) entity->OnTick(elapseSeconds, realElapseSeconds);
}

}  // namespace Bastrel
