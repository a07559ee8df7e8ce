#pragma once

#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::string sourceDir;
    std::string outputDir;
    std::string cacheDir;  ///< Empty imports everything every time.

    /// Files, such as the tool's own libraries, whose change makes the whole cache stale.
    std::vector<std::string> toolFiles;

    int internalVersion = 1;  ///< The number of this resource build, for the version list.
};

struct BuildResult {
    std::vector<std::string> errors;  ///< With any, the output is left as it was.
    int imported = 0;                 ///< Sources that were not taken from the cache.
};

/// Turns the sources into the files that the game loads.
BuildResult Build(const BuildOptions& options);

}  // namespace content
