/*
 * Converts the build description to and from JSON by the fields registered here, and picks the
 * entry of the running platform. A fixed table gives each platform its folder and its name in the
 * JSON. Looking up the version fills in the folder as well, and CurrentFolder relies on that.
 */
#include "game/flow/build_info.h"

#include "engine/host/application.h"
#include "framework/core/utility/json.h"

namespace Bastrel {
namespace {

// Both Windows rows carry the same names, so the editor there gets the entry of the standalone
// game.
constexpr struct PlatformNames {
    engine::Platform platform;
    std::string_view folder;
    std::string_view name;
} kPlatforms[] = {
    {engine::Platform::Windows, "windows", "StandaloneWindows"},
    {engine::Platform::WindowsEditor, "windows", "StandaloneWindows"},
    {engine::Platform::IPhone, "ios", "iOS"},
    {engine::Platform::Android, "android", "Android"},
};

}  // namespace

ENGINE_TYPE(BuildInfo::Version, void, VersionListLength, VersionListCrc);
ENGINE_TYPE(BuildInfo::VersionInfo, void, Platform, Version);
ENGINE_TYPE(BuildInfo, void, ForceUpdateGame, ApplicableGameVersion, InternalResourceVersion,
            ResourceUrlPrefix, VersionInfos);

BuildInfo BuildInfo::FromJson(std::string_view json) {
    return VandorJsonHandler::Default.ToObject<BuildInfo>(json);
}

std::string BuildInfo::ToJson() const { return VandorJsonHandler::Default.ToJson(*this); }

std::optional<BuildInfo::Version> BuildInfo::CurrentVersion() {
    const auto* names =
        std::ranges::find(kPlatforms, engine::Application::GetPlatform(), &PlatformNames::platform);
    // A platform without a row leaves here too, with `_version` still empty.
    if (_version || names == std::end(kPlatforms)) return _version;
    // Set before the search, so the folder is known even when VersionInfos has no entry for the
    // platform. Such a miss is not remembered, and the next call searches again.
    _folder = names->folder;
    const auto entry = std::ranges::find(VersionInfos, names->name, &VersionInfo::Platform);
    if (entry != VersionInfos.end()) _version = entry->Version;
    return _version;
}

const std::string& BuildInfo::CurrentFolder() {
    // Called for what it does to `_folder`; its answer is not needed.
    CurrentVersion();
    return _folder;
}

}  // namespace Bastrel
