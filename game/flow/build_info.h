#pragma once

#include <optional>

#include "engine/base/type.h"

namespace Bastrel {

/// What the resource host says about the newest build, as JSON with these fields as its keys.
class BuildInfo {
public:
    struct Version {
        static void Describe(engine::TypeBuilder<Version>& type);

        int VersionListLength = 0;
        uint32_t VersionListCrc = 0;
    };
    struct VersionInfo {
        static void Describe(engine::TypeBuilder<VersionInfo>& type);

        std::string Platform;  ///< "Android", "iOS" or "StandaloneWindows".
        BuildInfo::Version Version;
    };

    static void Describe(engine::TypeBuilder<BuildInfo>& type);

    /// Malformed text throws engine::DataError.
    static BuildInfo FromJson(std::string_view json);
    std::string ToJson() const;

    /// The first entry for the running platform. Once found, it is remembered.
    std::optional<Version> CurrentVersion();
    /// The running platform's folder on the host; empty for a platform that has none.
    const std::string& CurrentFolder();

    bool ForceUpdateGame = false;
    std::string ApplicableGameVersion;
    int InternalResourceVersion = 0;
    std::string ResourceUrlPrefix;
    std::vector<VersionInfo> VersionInfos;

private:
    std::optional<Version> _version;
    std::string _folder;
};

}  // namespace Bastrel
