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

/// A loaded bundle. A copy that gave way may stay open, beside the one that took its place, for as
/// long as the loads that had it use it.
class ResourceMod::BundleObject final : public SharedObject {
public:
    BundleObject(Bastrel::BundleInfo copy, std::shared_ptr<engine::Bundle> target)
        : SharedObject(copy.BundleName.ToString(), target.get()),
          Bundle(std::move(target)),
          Copy(std::move(copy)) {}

    /// Whether it was opened from that copy: the same store, the same checksum.
    bool IsOf(const Bastrel::BundleInfo& copy) const {
        return Copy.StorageInReadOnly == copy.StorageInReadOnly && Copy.Crc == copy.Crc;
    }

    std::shared_ptr<engine::Bundle> Bundle;
    const Bastrel::BundleInfo Copy;

private:
    void OnUnload(bool force) override;
};

}  // namespace Bastrel
