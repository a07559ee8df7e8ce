#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

/// Something that a test puts where a file is read or written, and how the game names it when it
/// sets it aside.
struct InTheWay {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* reason;
};

/// A link to a file in `outside` (which holds "file"), a link to nothing, a folder that holds
/// something, a named pipe.
inline std::vector<InTheWay> ThingsInTheWay(const TempDir& outside) {
    namespace fs = std::filesystem;
    const std::string file = outside / "file", none = outside / "none";
    return {
        {"a link to a file", [=](const auto& path) { fs::create_symlink(file, path); },
         "it is a link, not a file"},
        {"a link to nothing", [=](const auto& path) { fs::create_symlink(none, path); },
         "it is a link, not a file"},
        {"a folder", [](const auto& path) { fs::create_directories(path + "/in"); },
         "it is a folder, not a file"},
        {"a named pipe", [](const auto& path) { mkfifo(path.c_str(), 0600); },
         "it is a named pipe, not a file"},
    };
}
