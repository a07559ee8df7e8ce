#pragma once

#include "framework/resource/resource_events.h"
#include "framework/resource/update/bundle_updater.h"

namespace Bastrel {

/// Remembers, level by level, the bundles that are downloaded only when that level is prepared.
class ResourceMod::LevelBundleChecker final : public engine::Object {
public:
    using LevelBundleInfo = UpdateInfo;

    explicit LevelBundleChecker(ResourceMod& resources);

    void AddNeedUpdateLevelBundle(const std::vector<int>& level, const LevelBundleInfo& info);

    /// Announces what the level still needs.
    void DoCheck(int level);

    /// Has that queued. A bundle stays filed until a download of it succeeds.
    void ReadyToUpdate(int level);

private:
    void AddLevelBundleInfo(const std::vector<int>& level, const LevelBundleInfo& levelBundleInfo);
    void OnBundleUpdateSuccess(const BundleUpdateSuccessEventArgs& e);

    ResourceMod& _resources;
    std::map<int, std::vector<LevelBundleInfo>> _levelBundleInfos;
};

}  // namespace Bastrel
