#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "framework/core/event/payload.h"
#include "framework/presentation/entity/entity_group.h"

namespace Bastrel {

/// Shows and hides instances of templates in groups, and keeps hidden ones for the next show. A bad
/// argument logs an error and gives -1, false, null or nothing.
class EntityMod final : public ModBase {
public:
    static constexpr int InvalidEntityId = -1;

    struct EntityGroupInfo {
        static void Describe(engine::TypeBuilder<EntityGroupInfo>& type);
        std::string _name;
    };

    struct ShowRequest {
        int EntityId = InvalidEntityId;
        std::string AssetName, GroupName;
    };
    struct ShowUpdate : ShowRequest {
        float Progress = 0;
        std::any UserData;
    };
    struct ShowDependency {
        int InstanceId = InvalidEntityId;
        std::string AssetName, GroupName, DependencyAssetName;
        int LoadedCount = 0;
        int TotalCount = 0;
        std::any UserData;
    };
    struct ShowSuccess {
        engine::Ref<Bastrel::Entity> Entity;
        float Duration = 0;  ///< Seconds that its template took to load.
        std::any UserData;
    };
    struct ShowFailure : ShowRequest {
        std::string Message;
        std::any UserData;
    };
    struct HideComplete {
        int EntityId = InvalidEntityId;
        std::string AssetName;
        engine::Ref<Bastrel::EntityGroup> EntityGroup;
        std::any UserData;
    };
    using ShowUpdateEventArgs = Payload<ShowUpdate>;
    using ShowDependencyEventArgs = Payload<ShowDependency>;
    using ShowSuccessEventArgs = Payload<ShowSuccess>;
    using ShowFailureEventArgs = Payload<ShowFailure>;
    using HideCompleteEventArgs = Payload<HideComplete>;

    enum class EntityStatus {
        WillInit,
        Inited,
        WillShow,
        Showed,
        WillHide,
        Hidden,
        WillRecycle,
        Recycled
    };

    /// An entity by its id or by itself.
    struct Which {
        Which(int entityId) : id(entityId) {}
        Which(const Entity* entity) : id(entity ? std::optional(entity->Id) : std::nullopt) {}
        std::optional<int> id;
    };

    static void Describe(engine::TypeBuilder<EntityMod>& type);

    int EntityGroupCount() const { return static_cast<int>(_entityGroups.size()); }
    std::vector<EntityGroup*> EntityGroups() const {
        return {_entityGroups.begin(), _entityGroups.end()};
    }
    bool HasEntityGroup(std::string_view groupName) const { return GetEntityGroup(groupName); }
    EntityGroup* GetEntityGroup(std::string_view groupName) const;

    /// False, without a message, when the name is taken.
    bool AddEntityGroup(EntityGroup* group, const std::string& groupName);

    int EntityCount() const { return static_cast<int>(_entityNodes.size()); }
    std::vector<Entity*> LoadedEntities() const;
    bool HasEntity(int entityId) const { return _entityNodes.contains(entityId); }
    bool HasEntity(std::string_view assetName) const { return GetEntity(assetName) != nullptr; }
    Entity* GetEntity(int entityId) const;
    Entity* GetEntity(std::string_view assetName) const;
    std::vector<Entity*> GetEntities(std::string_view assetName) const;
    bool IsValidEntity(const Entity* entity) const { return entity && HasEntity(entity->Id); }
    std::vector<int> LoadingEntityIds() const {
        return {_loadingEntities.begin(), _loadingEntities.end()};
    }
    bool IsLoadingEntity(int entityId) const { return _loadingEntities.contains(entityId); }

    /// Returns the entity's id at once; it shows when its template has loaded.
    int ShowEntity(const std::string& assetName, const std::string& groupName,
                   const std::any& userData = {});

    /// Hides its children first. One that is still loading never shows.
    void HideEntity(Which entity, const std::any& userData = {});
    void HideLoadedEntities(const std::any& userData = {});
    void HideLoadingEntities();

    Entity* GetParentEntity(Which child) const;
    std::vector<Entity*> GetChildEntities(Which parent) const;

    /// Refused when either is being hidden, or when the target is the child or lies below it.
    void AttachEntity(Which child, Which target, const std::any& userData = {});
    void DetachEntity(Which child, const std::any& userData = {});
    void DetachChildEntities(Which parent, const std::any& userData = {});

private:
    /// Shared, so that it outlives whatever the entity's own calls do to the module.
    struct EntityNode {
        int Id;
        engine::Ref<Bastrel::Entity> Entity;
        EntityStatus Status = EntityStatus::WillInit;
        int Parent = InvalidEntityId;
        std::vector<int> Children;  ///< In the order they were attached.

        void AddChild(int child);
        void RemoveChild(int child);
    };
    using NodePtr = std::shared_ptr<EntityNode>;

    struct UserDataEx {
        ShowRequest Request;
        engine::Ref<Bastrel::EntityGroup> EntityGroup;
        std::any UserData;
    };

    void OnCreate() override { Mod::Entity.Claim(*this); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

    NodePtr FindNode(int entityId) const;
    NodePtr RequireNode(Which entity, std::string_view ifNone,
                        std::string_view ifUnknown = "Can not find entity '{0}'.") const;

    /// Skips a child that an earlier visit has hidden or attached elsewhere.
    void ForEachChild(const EntityNode& parent,
                      const std::function<void(const NodePtr&)>& visit) const;

    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& userData);
    void OnLoadFailure(const std::string& assetName, const std::string& message,
                       const std::any& userData);
    void OnLoadUpdate(const std::string& assetName, float progress, const std::any& userData);
    void OnLoadDependencyAsset(const std::string& assetName, const std::string& dependencyAssetName,
                               int loadedCount, int totalCount, const std::any& userData);
    static Entity& CreateEntity(engine::Node& instance, EntityGroup& group);
    void InternalShowEntity(const UserDataEx& show, engine::Node& instance, bool isNew,
                            float duration);
    void InternalHideEntity(const NodePtr& node, const std::any& userData);

    std::vector<EntityGroupInfo> _groupInfos;

    std::map<int, NodePtr> _entityNodes;
    std::vector<engine::Ref<EntityGroup>> _entityGroups;
    std::set<int> _loadingEntities;
    std::set<int> _unloadingEntities;  ///< Hidden while loading.
    std::deque<NodePtr> _recycleQueue;
    AssetLoadCallbacks _loadCallbacks;
    int _nextEntityId = 0;
};

}  // namespace Bastrel
