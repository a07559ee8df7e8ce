/*
 * Destroys a pooled instance, gives its template use back, and resets nodes placed under a parent.
 */
#include "framework/presentation/instance_object.h"

#include "framework/resource/resource_mod.h"

namespace Bastrel {

void InstanceObject::OnUnload(bool force) {
    if (Instance) Instance->Destroy();
    SharedObject::OnUnload(force);
    // The exchange empties _asset, so one use is not handed back twice.
    if (Mod::Resource) Mod::Resource->UnloadAsset(std::exchange(_asset, nullptr));
}

void PlaceAtOrigin(engine::Node& instance, engine::Node& parent) {
    instance.SetParent(&parent);
    instance.transform.SetLocalScale(engine::Vec3(1));
    instance.transform.SetLocalPosition({});
    instance.transform.SetLocalRotation(engine::kNoRotation);
}

}  // namespace Bastrel
