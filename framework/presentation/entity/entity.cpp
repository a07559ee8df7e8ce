/*
 * Sets up an entity at each show: id and asset name every time, the group for a new instance. A
 * reused instance must come with its earlier group.
 */
#include "framework/presentation/entity/entity.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/presentation/entity/entity_group.h"

namespace Bastrel {

ENGINE_TYPE(Entity, engine::Component);

void Entity::OnInit(int id, const std::string& assetName, EntityGroup& group, bool isNew) {
    Id = id;
    AssetName = assetName;
    if (isNew) Group = group;
    if (Group != &group) Log::Error("Entity group is inconsistent for non-new-instance entity.");
}

}  // namespace Bastrel
