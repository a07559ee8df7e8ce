/*
 * Gives back what a loaded asset or bundle holds when its pool lets go of it. OnRecycle returns
 * one use of each dependency for each use of the asset, while OnUnload returns the entry's single
 * use of its bundle, after the asset itself has been dropped.
 */
#include "framework/resource/loading/pool_objects.h"

#include "engine/assets/template.h"
#include "framework/core/log.h"

namespace Bastrel {

ResourceMod::AssetObject::AssetObject(std::string name, AssetPtr target,
                                      std::shared_ptr<engine::Bundle> bundle,
                                      std::vector<AssetPtr> dependencyAssets)
    : SharedObject(std::move(name), target.get()),
      Asset(std::move(target)),
      _bundle(std::move(bundle)),
      _dependencyAssets(std::move(dependencyAssets)) {
    if (!_bundle) Log::Error("Bundle is invalid.");
}

void ResourceMod::AssetObject::OnRecycle() {
    SharedObject::OnRecycle();
    for (const AssetPtr& dependency : _dependencyAssets)
        Mod::Resource->AssetPool.Recycle(dependency.get());
}

void ResourceMod::AssetObject::OnUnload(bool force) {
    SharedObject::OnUnload(force);
    // A template stays with its bundle, so that the next instance of it costs no reading.
    const bool isTemplate = dynamic_cast<engine::Template*>(Asset.get()) != nullptr;
    Asset.reset();
    // Cleared without Recycle, because OnRecycle has already returned these uses; doing it here
    // too would return them twice.
    _dependencyAssets.clear();
    if (!_bundle) return;
    if (!isTemplate) _bundle->Release(Name);
    if (Mod::Resource && Mod::Resource->BundlePool)
        Mod::Resource->BundlePool.Recycle(_bundle.get());
    _bundle.reset();
}

void ResourceMod::BundleObject::OnUnload(bool force) {
    if (Bundle) Bundle->Close();
    SharedObject::OnUnload(force);
}

}  // namespace Bastrel
