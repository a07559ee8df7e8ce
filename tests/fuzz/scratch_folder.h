/*
 * Gives a reader real files to work on, in a temporary folder whose name holds the process id, so
 * processes running side by side do not share one. The folder exists only once Fresh has been
 * called.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/base/format.h"

namespace fuzz {

/// A folder of this process's own, emptied for each input.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name)
        : m_Path(std::filesystem::temp_directory_path() /
                 engine::Format("corvane-fuzz-{0}-{1}", name, static_cast<int>(getpid()))) {}
    ~ScratchFolder() {
        // The overload with an error code reports failure without throwing, as a destructor must
        // not.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;

    const std::filesystem::path& Fresh() const {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        return m_Path;
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace fuzz
