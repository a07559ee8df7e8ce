#include "framework/resource/update/level_bundle_checker.h"

namespace Bastrel {

using Checker = ResourceMod::LevelBundleChecker;

Checker::LevelBundleChecker(ResourceMod& resources) : _resources(resources) {
    Mod::Event->Subscribe(this, &LevelBundleChecker::OnBundleUpdateSuccess);
}

void Checker::AddNeedUpdateLevelBundle(std::vector<int> level, LevelBundleInfo info) {
    AddLevelBundleInfo(std::move(level), std::move(info));
}

void Checker::AddLevelBundleInfo(std::vector<int> level, LevelBundleInfo levelBundleInfo) {
    if (!level.empty()) _levelBundleInfos.push_back({std::move(levelBundleInfo), std::move(level)});
}

template <class Take>
void Checker::ForEachOf(int level, Take&& take) const {
    for (const Filed& filed : _levelBundleInfos)
        for (auto times = std::ranges::count(filed.levels, level); times > 0; --times)
            take(filed.info);
}

void Checker::DoCheck(int level) {
    int count = 0;
    int64_t totalLength = 0;
    ForEachOf(level, [&](const LevelBundleInfo& info) {
        ++count;
        totalLength += info.Length;
    });
    _resources.OnLevelBundleCheckComplete(
        level, count > 0, count, static_cast<int>(std::min<int64_t>(totalLength, INT32_MAX)));
}

void Checker::ReadyToUpdate(int level) {
    ForEachOf(level,
              [&](const LevelBundleInfo& info) { _resources.OnLevelBundleNeedUpdate(info); });
}

void Checker::OnBundleUpdateSuccess(const BundleUpdateSuccessEventArgs& e) {
    std::erase_if(_levelBundleInfos,
                  [&](const Filed& filed) { return filed.info.BundleName.ToString() == e.Name; });
}

}  // namespace Bastrel
