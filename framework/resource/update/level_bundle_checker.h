#pragma once

#include "framework/resource/resource_events.h"
#include "framework/resource/update/bundle_updater.h"

namespace Bastrel {

/// Remembers, level by level, the bundles that are downloaded only when that level is prepared. A
/// bundle is filed once with the levels that need it, in their order: a list may name millions of
/// levels, and a copy of it for each would not fit in memory.
class ResourceMod::LevelBundleChecker final : public engine::Object {
public:
    using LevelBundleInfo = UpdateInfo;

    explicit LevelBundleChecker(ResourceMod& resources);

    void AddNeedUpdateLevelBundle(std::vector<int> level, LevelBundleInfo info);

    /// Announces what the level still needs.
    void DoCheck(int level);

    /// Has that queued. A bundle stays filed until a download of it succeeds.
    void ReadyToUpdate(int level);

private:
    struct Filed {
        LevelBundleInfo info;
        std::vector<int> levels;
    };

    void AddLevelBundleInfo(std::vector<int> level, LevelBundleInfo levelBundleInfo);
    /// The level's bundles in the order of filing, each as often as its levels name this one.
    template <class Take>
    void ForEachOf(int level, Take&& take) const;
    void OnBundleUpdateSuccess(const BundleUpdateSuccessEventArgs& e);

    ResourceMod& _resources;
    std::vector<Filed> _levelBundleInfos;
};

}  // namespace Bastrel
