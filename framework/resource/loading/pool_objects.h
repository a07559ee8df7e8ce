#pragma once

#include "engine/assets/bundle.h"
#include "framework/core/pool/shared_object.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {

/// Stands for a loaded scene in the pool of assets.
class ResourceMod::SceneDummy final : public engine::Asset {};

/// A loaded asset. Each of its uses holds one use of each dependency; the entry as a whole holds
/// one use of its bundle.
class ResourceMod::AssetObject final : public SharedObject {
public:
    AssetObject(std::string name, AssetPtr target, std::shared_ptr<engine::Bundle> bundle,
                std::vector<AssetPtr> dependencyAssets);

    AssetPtr Asset;

private:
    void OnRecycle() override;
    void OnUnload(bool force) override;

    std::shared_ptr<engine::Bundle> _bundle;
    std::vector<AssetPtr> _dependencyAssets;
};

class ResourceMod::BundleObject final : public SharedObject {
public:
    BundleObject(std::string name, std::shared_ptr<engine::Bundle> target)
        : SharedObject(std::move(name), target.get()), Bundle(std::move(target)) {}

    std::shared_ptr<engine::Bundle> Bundle;

private:
    void OnUnload(bool force) override;
};

}  // namespace Bastrel
