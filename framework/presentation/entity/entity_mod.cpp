/*
 * Shows and hides entities, attaches them to each other, and reports the results as events.
 * ShowEntity hands out an id, then uses a pooled instance at once or starts a load whose callbacks
 * finish the show. Each shown entity has an EntityNode with its status and links; hiding removes
 * that node and queues it, and the next OnTick gives the instance back to the pool. Entity code
 * runs in the middle of many of these steps and may call back in, so status and links are checked
 * again after such calls.
 */
#include "framework/presentation/entity/entity_mod.h"

#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

using engine::Node;
using Status = EntityMod::EntityStatus;

constexpr std::string_view kInvalidGroupName = "Entity group name is invalid.";
constexpr std::string_view kInvalidChild = "Child entity is invalid.";
constexpr std::string_view kInvalidParent = "Parent entity is invalid.";

/// Logs `refusal`, with the status, when that is one of hiding or later.
bool IsGoing(Status status, std::string_view refusal) {
    // Relies on the order of the statuses: WillHide and those after it mean that the entity is on
    // its way out.
    if (status < Status::WillHide) return false;
    // The status serves as an index into the names, so their order must match its values.
    Log::Error(refusal, engine::TypeOf<Status>().enumerators[static_cast<size_t>(status)].name);
    return true;
}

}  // namespace

ENGINE_ENUM(Status, WillInit, Inited, WillShow, Showed, WillHide, Hidden, WillRecycle, Recycled);
ENGINE_TYPE(EntityMod::EntityGroupInfo, void, _name);
ENGINE_TYPE(EntityMod, ModBase, _groupInfos);

void EntityMod::EntityNode::AddChild(int child) {
    // A child is listed once at most, so one RemoveChild is enough to undo the link.
    if (std::ranges::count(Children, child) > 0)
        return Log::Warning("Can not add child entity which is already exist.");
    Children.push_back(child);
}

void EntityMod::EntityNode::RemoveChild(int child) {
    if (std::erase(Children, child) == 0)
        Log::Warning("Can not remove child entity which is not exist.");
}

void EntityMod::OnInit() {
    _loadCallbacks = {{this, &EntityMod::OnLoadSuccess},
                      {this, &EntityMod::OnLoadFailure},
                      {this, &EntityMod::OnLoadUpdate},
                      {this, &EntityMod::OnLoadDependencyAsset}};
    for (const auto& [name] : _groupInfos) {
        if (name.empty()) continue;
        Node& node = Node::Create(engine::Format("Entity Group - {0}", name), &GetNode());
        if (!AddEntityGroup(&node.Add<EntityGroup>(), name))
            Log::Warning("Add entity group '{0}' failure.", name);
    }
}

// Recycling comes before the ticks, so an entity hidden during a group's tick is recycled in the
// next OnTick at the earliest.
void EntityMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("EntityMod.OnTick");
    while (!_recycleQueue.empty()) {
        // Taken off the queue before OnRecycle runs, since that call may hide further entities and
        // so append to it. Those are handled in this same loop.
        const NodePtr node = std::move(_recycleQueue.front());
        _recycleQueue.pop_front();
        Entity* entity = node->Entity;
        // The reference reads as null when the entity no longer exists; there is nothing left to
        // recycle.
        if (!entity) continue;
        if (!entity->Group) {
            Log::Error("Entity group is invalid.");
            continue;
        }
        node->Status = Status::WillRecycle;
        entity->OnRecycle();
        node->Status = Status::Recycled;
        // Comes after OnRecycle, because from here on the pool may hand the instance out again.
        entity->Group->Recycle(*entity);
    }
    // Goes by index, since a tick may add a group, and growing the vector would invalidate
    // iterators.
    for (size_t i = 0; i < _entityGroups.size(); ++i)
        _entityGroups[i]->Tick(elapseSeconds, realElapseSeconds);
}

void EntityMod::OnExit() {
    // Loads still under way are marked, so that OnLoadSuccess unloads their assets and shows
    // nothing.
    HideLoadingEntities();
    HideLoadedEntities();
    // The entities hidden just above are dropped from the queue, so they get OnHide but no
    // OnRecycle.
    _recycleQueue.clear();
    _entityGroups.clear();
    _entityNodes.clear();
    for (const auto& child : GetNode().Children()) child->Destroy();
}

EntityGroup* EntityMod::GetEntityGroup(std::string_view groupName) const {
    if (groupName.empty()) Log::Error(kInvalidGroupName);
    // No group has an empty name, as AddEntityGroup refuses it, so after the error above the
    // search ends with null.
    for (EntityGroup* group : _entityGroups)
        if (group->Name() == groupName) return group;
    return nullptr;
}

bool EntityMod::AddEntityGroup(EntityGroup* group, const std::string& groupName) {
    if (!group || groupName.empty()) {
        Log::Error(group ? kInvalidGroupName : "Entity group handler is invalid.");
        return false;
    }
    // A name in use is refused without a log entry; the caller learns it from the result.
    if (HasEntityGroup(groupName)) return false;
    // The group gets its name and pool before it can be found in the list.
    group->Init(groupName);
    _entityGroups.push_back(group);
    return true;
}

// The caller shares ownership of the node and can still read its status after a hide has removed
// it from the map.
EntityMod::NodePtr EntityMod::FindNode(int entityId) const {
    const auto found = _entityNodes.find(entityId);
    return found == _entityNodes.end() ? nullptr : found->second;
}

// Looks up a node and logs `ifNone` when no id was given, or `ifUnknown` with the id when no node
// has it. In both cases the result is null.
EntityMod::NodePtr EntityMod::RequireNode(Which entity, std::string_view ifNone,
                                          std::string_view ifUnknown) const {
    NodePtr node = entity.id ? FindNode(*entity.id) : nullptr;
    if (!entity.id)
        Log::Error(ifNone);
    else if (!node)
        Log::Error(ifUnknown, *entity.id);
    return node;
}

void EntityMod::ForEachChild(const EntityNode& parent,
                             const std::function<void(const NodePtr&)>& visit) const {
    // Walks a copy, since `visit` may detach children and so change the list. Each id is looked up
    // again: if visiting 2 in {2, 3} hides 3 or attaches it elsewhere, 3 is passed over.
    for (const int id : std::vector(parent.Children))
        if (const NodePtr child = FindNode(id); child && child->Parent == parent.Id) visit(child);
}

std::vector<Entity*> EntityMod::LoadedEntities() const {
    std::vector<Entity*> entities;
    for (const auto& [id, node] : _entityNodes)
        if (node->Entity) entities.push_back(node->Entity);
    return entities;
}

Entity* EntityMod::GetEntity(int entityId) const {
    // An entity that is still loading has no node yet, so this gives null for it.
    const NodePtr node = FindNode(entityId);
    return node ? node->Entity.Get() : nullptr;
}

Entity* EntityMod::GetEntity(std::string_view assetName) const {
    const std::vector<Entity*> all = GetEntities(assetName);
    return all.empty() ? nullptr : all.front();
}

std::vector<Entity*> EntityMod::GetEntities(std::string_view assetName) const {
    return WithAssetName(LoadedEntities(), assetName);
}

int EntityMod::ShowEntity(const std::string& assetName, const std::string& groupName,
                          const std::any& userData) {
    if (assetName.empty()) {
        Log::Error("Entity asset name is invalid.");
        return InvalidEntityId;
    }
    EntityGroup* group = GetEntityGroup(groupName);
    if (!group) {
        // GetEntityGroup has already logged an error for an empty name.
        if (!groupName.empty()) Log::Error("Entity group '{0}' is not exist.", groupName);
        return InvalidEntityId;
    }
    // Taken after the checks, so a refused request uses up no id. The id is returned even if the
    // load fails later, which is reported by an event.
    const int id = _nextEntityId++;
    const UserDataEx show{{id, assetName, groupName}, group, userData};
    // With a pooled instance the whole show, including its event, takes place before this method
    // returns.
    if (const EntityObject* pooled = group->Spawn(assetName)) {
        InternalShowEntity(show, *pooled->Instance, false, 0);
    } else {
        // Noted before the load is requested, so that a callback arriving during that call would
        // find the id.
        _loadingEntities.insert(id);
        Mod::Resource->LoadAsset(assetName, _loadCallbacks, show);
    }
    return id;
}

void EntityMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                              const std::any& userData) {
    // The load carries the UserDataEx made by ShowEntity; a different type would throw
    // std::bad_any_cast.
    const auto& show = std::any_cast<const UserDataEx&>(userData);
    const int id = show.Request.EntityId;
    _loadingEntities.erase(id);
    // HideEntity moves the id to this set when it is called during the load. The asset is then
    // released, and no instance is made.
    if (_unloadingEntities.erase(id) > 0) {
        Log::Info("Unload entity '{0}' on loading success.", id);
        return Mod::Resource->UnloadAsset(asset);
    }
    const auto* stored = dynamic_cast<engine::Template*>(asset.get());
    // The cast also gives null for a null asset. The root must carry an Entity, which CreateEntity
    // later requires.
    if (!stored || !stored->Root().Get<Entity>()) {
        constexpr const char* kNoEntity = "Entity is invalid.";
        Log::Error(kNoEntity);
        Mod::Resource->UnloadAsset(asset);
        // Passed on as a failed load, so that the failure event is fired here too.
        return OnLoadFailure(assetName, kNoEntity, userData);
    }
    Node& instance = stored->Instantiate(&show.EntityGroup->GetNode());
    show.EntityGroup->Register(std::make_unique<EntityObject>(assetName, asset, instance));
    // Takes this very instance into use before entity code runs, so that a ShowEntity for the same
    // asset from within that code isn't handed it as well.
    show.EntityGroup->Spawn(&instance);
    InternalShowEntity(show, instance, true, duration);
}

void EntityMod::OnLoadFailure(const std::string&, const std::string& message,
                              const std::any& userData) {
    const auto& show = std::any_cast<const UserDataEx&>(userData);
    _loadingEntities.erase(show.Request.EntityId);
    // The id may be in either set, depending on whether the entity was hidden during the load.
    _unloadingEntities.erase(show.Request.EntityId);
    Mod::Event->Fire(this, ShowFailureEventArgs::Make(show.Request, message, show.UserData));
}

void EntityMod::OnLoadUpdate(const std::string&, float progress, const std::any& userData) {
    const auto& show = std::any_cast<const UserDataEx&>(userData);
    Mod::Event->Fire(this, ShowUpdateEventArgs::Make(show.Request, progress, show.UserData));
}

void EntityMod::OnLoadDependencyAsset(const std::string& assetName,
                                      const std::string& dependencyAssetName, int loadedCount,
                                      int totalCount, const std::any& userData) {
    const auto& show = std::any_cast<const UserDataEx&>(userData);
    Mod::Event->Fire(this, ShowDependencyEventArgs::Make(
                               show.Request.EntityId, assetName, show.Request.GroupName,
                               dependencyAssetName, loadedCount, totalCount, show.UserData));
}

Entity& EntityMod::CreateEntity(Node& instance, EntityGroup& group) {
    // Done at each show, for a pooled instance as for a new one.
    PlaceAtOrigin(instance, group.GetNode());
    return instance.Require<Entity>();
}

// The try block spans the whole body, so an exception from the entity's own code turns into a
// failure event. The handler can use the parameters but none of the locals.
void EntityMod::InternalShowEntity(const UserDataEx& show, Node& instance, bool isNew,
                                   float duration) try {
    const int id = show.Request.EntityId;
    EntityGroup& group = *show.EntityGroup;
    Entity& entity = CreateEntity(instance, group);
    // Stored before OnInit, so that the entity can already be found, and hidden, by its id. The
    // local pointer keeps the node readable if that happens.
    const NodePtr node = _entityNodes[id] = std::make_shared<EntityNode>(EntityNode{id, entity});

    // Either call may hide the entity again, which ends the show.
    entity.OnInit(id, show.Request.AssetName, group, isNew);
    if (node->Status != Status::WillInit) return;
    node->Status = Status::Inited;
    // Joins the group after OnInit, so an entity hidden in there never enters the tick list.
    group.Add(entity);
    node->Status = Status::WillShow;
    entity.OnShow(show.UserData);
    // An entity hidden by its own OnShow gets no success event.
    if (node->Status != Status::WillShow) return;
    node->Status = Status::Showed;
    Mod::Event->Fire(this, ShowSuccessEventArgs::Make(&entity, duration, show.UserData));
} catch (const std::exception& failure) {
    Mod::Event->Fire(this, ShowFailureEventArgs::Make(show.Request, failure.what(), show.UserData));
}

void EntityMod::HideEntity(Which entity, const std::any& userData) {
    if (!entity.id) return Log::Warning("Entity is invalid.");
    // A loading entity has no node, so this set is asked first. The load runs on, and its id in
    // the other set tells OnLoadSuccess to discard the result.
    if (_loadingEntities.erase(*entity.id) > 0)
        _unloadingEntities.insert(*entity.id);
    else if (const NodePtr node = RequireNode(entity, {}))
        InternalHideEntity(node, userData);
}

// Hides the children first, then the entity: with 2 and 3 attached to 1, hiding 1 calls OnHide on
// 2, 3 and 1. `node` must be a pointer outside _entityNodes, because the map's own one is erased
// on the way.
void EntityMod::InternalHideEntity(const NodePtr& node, const std::any& userData) {
    // Makes a repeated or nested hide harmless once the first has reached this status.
    if (node->Status >= Status::WillHide) return;
    ForEachChild(*node, [&](const NodePtr& child) { InternalHideEntity(child, userData); });
    if (node->Parent != InvalidEntityId) DetachEntity(node->Id, userData);
    // Hiding the children and detaching ran entity code, which may have hidden this entity in the
    // meantime.
    if (node->Status >= Status::WillHide) return;
    node->Status = Status::WillHide;
    // The calls so far may have made new attachments, which from here on are refused.
    DetachChildEntities(node->Id, userData);
    DetachEntity(node->Id, userData);
    Entity* entity = node->Entity;
    if (entity) entity->OnHide(userData);
    // From here on the id leads nowhere, although the entity object still exists until it is
    // recycled or destroyed.
    node->Status = Status::Hidden;
    _entityNodes.erase(node->Id);
    if (!entity) return;
    if (!entity->Group) return Log::Error("Entity group is invalid.");
    // Leaves the group at once and so gets no further tick, even in a round that is under way.
    entity->Group->Remove(entity);
    // OnInit gave the entity this id; if it differs by now, the instance is neither recycled nor
    // reported.
    if (entity->Id != node->Id) return Log::Error("Entity info is unmanaged.");
    // OnRecycle and the return to the pool wait for OnTick, so the event below still finds the
    // entity's id and asset name set.
    _recycleQueue.push_back(node);
    Mod::Event->Fire(
        this, HideCompleteEventArgs::Make(entity->Id, entity->AssetName, entity->Group, userData));
}

void EntityMod::HideLoadedEntities(const std::any& userData) {
    // Walks a copy, since each hide erases from the map. Children hidden along with their parent
    // come up again and are skipped by their status.
    for (const auto& [id, node] : std::map(_entityNodes)) InternalHideEntity(node, userData);
}

void EntityMod::HideLoadingEntities() {
    // The ids change sets and the loading set is left empty; the loads themselves go on.
    _unloadingEntities.merge(std::exchange(_loadingEntities, {}));
}

Entity* EntityMod::GetParentEntity(Which child) const {
    const NodePtr node = RequireNode(child, kInvalidChild);
    // An entity without a parent has InvalidEntityId there, which finds no node and so gives null.
    return node ? GetEntity(node->Parent) : nullptr;
}

std::vector<Entity*> EntityMod::GetChildEntities(Which parent) const {
    std::vector<Entity*> children;
    if (const NodePtr node = RequireNode(parent, kInvalidParent))
        for (const int child : node->Children) children.push_back(GetEntity(child));
    return children;
}

void EntityMod::AttachEntity(Which child, Which target, const std::any& userData) {
    const NodePtr node = RequireNode(child, kInvalidChild, "Can not find child entity '{0}'.");
    // Checks both statuses and the chain of parents, and logs why it refuses. It runs twice,
    // because the detaching in between can change any of these.
    const auto mayAttach = [&] {
        if (IsGoing(node->Status, "Can not attach entity when entity status is '{0}'."))
            return false;
        const NodePtr parent =
            RequireNode(target, kInvalidParent, "Can not find target entity '{0}'.");
        if (!parent ||
            IsGoing(parent->Status, "Can not attach entity when target entity status is '{0}'."))
            return false;
        // Climbs from the target to its topmost parent. With 2 attached to 1 and 3 to 2, attaching
        // 1 to 3 meets 3, 2 and then 1 itself, and is refused, as it would close a circle.
        NodePtr above = parent;
        while (above && above != node) above = FindNode(above->Parent);
        if (above) Log::Error("Can not attach entity '{0}' to itself or its descendant.", node->Id);
        return !above;
    };
    // The node is tested first, since the check reads its status.
    if (!node || !mayAttach()) return;
    DetachEntity(child, userData);
    // That ran the entities' own code, which may have hidden or attached either of them.
    if (node->Parent != InvalidEntityId || !mayAttach()) return;
    const NodePtr parent = FindNode(*target.id);
    // Both sides are linked before either entity is told, so their code sees the finished
    // attachment.
    node->Parent = parent->Id;
    parent->AddChild(node->Id);
    parent->Entity->OnAttached(*node->Entity, userData);
    node->Entity->OnAttachTo(*parent->Entity, userData);
}

void EntityMod::DetachEntity(Which child, const std::any& userData) {
    const NodePtr node = RequireNode(child, kInvalidChild);
    // An entity that is not attached is left alone without a message.
    if (!node || node->Parent == InvalidEntityId) return;
    // The link is cleared before any entity code runs, so a nested detach returns at once. It
    // stays cleared even when the parent can't be found.
    const NodePtr parent = RequireNode(std::exchange(node->Parent, InvalidEntityId), {},
                                       "Can not find parent entity '{0}'.");
    if (!parent) return;
    parent->RemoveChild(node->Id);
    // The links are undone in any case, but the entities are told only when both still exist.
    if (!parent->Entity || !node->Entity) return;
    parent->Entity->OnDetached(*node->Entity, userData);
    node->Entity->OnDetachFrom(*parent->Entity, userData);
}

void EntityMod::DetachChildEntities(Which parent, const std::any& userData) {
    // The children are detached but stay shown.
    if (const NodePtr node = RequireNode(parent, kInvalidParent))
        ForEachChild(*node, [&](const NodePtr& child) { DetachEntity(child->Id, userData); });
}

}  // namespace Bastrel
