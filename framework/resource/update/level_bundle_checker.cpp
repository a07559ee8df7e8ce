#include "framework/resource/update/level_bundle_checker.h"

namespace Bastrel {

using Checker = ResourceMod::LevelBundleChecker;

Checker::LevelBundleChecker(ResourceMod& resources) : _resources(resources) {
    Mod::Event->Subscribe(this, &LevelBundleChecker::OnBundleUpdateSuccess);
}

void Checker::AddNeedUpdateLevelBundle(const std::vector<int>& level, const LevelBundleInfo& info) {
    AddLevelBundleInfo(level, info);
}

void Checker::AddLevelBundleInfo(const std::vector<int>& level,
                                 const LevelBundleInfo& levelBundleInfo) {
    for (const int each : level) _levelBundleInfos[each].push_back(levelBundleInfo);
}

void Checker::DoCheck(int level) {
    const auto& infos = _levelBundleInfos[level];
    int64_t totalLength = 0;
    for (const LevelBundleInfo& info : infos) totalLength += info.Length;
    _resources.OnLevelBundleCheckComplete(
        level, !infos.empty(), static_cast<int>(infos.size()),
        static_cast<int>(std::min<int64_t>(totalLength, INT32_MAX)));
}

void Checker::ReadyToUpdate(int level) {
    for (const LevelBundleInfo& info : _levelBundleInfos[level])
        _resources.OnLevelBundleNeedUpdate(info);
}

void Checker::OnBundleUpdateSuccess(const BundleUpdateSuccessEventArgs& e) {
    for (auto& [level, infos] : _levelBundleInfos)
        std::erase_if(infos,
                      [&](const auto& info) { return info.BundleName.ToString() == e.Name; });
}

}  // namespace Bastrel
