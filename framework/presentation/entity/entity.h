#pragma once

#include <any>

#include "engine/scene/node.h"
#include "framework/presentation/sound/hearable.h"

namespace Bastrel {

class EntityGroup;

/// The root of an entity's template carries a subclass of this. Its calls come in this order:
/// OnInit, OnShow, then any of the others, OnHide, and at the next tick OnRecycle; after that the
/// instance may be shown again.
class Entity : public engine::Component, public IHearable {
public:
    engine::Vec3 Position() const override { return GetTransform().Position(); }
    bool ActiveAndEnabled() const override { return IsRunning(); }

    /// This entity, for a sound to follow.
    engine::Ref<IHearable> AsHearable() { return {*this, *this}; }

    int Id = -1;
    std::string AssetName;
    engine::Ref<EntityGroup> Group;

protected:
    friend class EntityGroup;
    friend class EntityMod;

    virtual void OnInit(int id, const std::string& assetName, EntityGroup& group, bool isNew);
    virtual void OnRecycle() { Id = -1; }

    /// These switch the component, not its node.
    virtual void OnShow(const std::any& /*userData*/) { SetEnabled(true); }
    virtual void OnHide(const std::any& /*userData*/) { SetEnabled(false); }

    /// Attaching moves no node; these do what the entity needs.
    virtual void OnAttached(Entity& child, const std::any& userData) = 0;
    virtual void OnAttachTo(Entity& parent, const std::any& userData) = 0;
    virtual void OnDetached(Entity& child, const std::any& userData) = 0;
    virtual void OnDetachFrom(Entity& parent, const std::any& userData) = 0;
    virtual void OnTick(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Bastrel
