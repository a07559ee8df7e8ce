#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/host/host.h"
#include "tools/drive/fresh_folder.h"

/// A copy of the built assets with these files, named from the assets' folder, cut in half.
inline std::unique_ptr<drive::FreshFolder> DamagedAssets(std::initializer_list<const char*> files) {
    namespace fs = std::filesystem;
    auto assets = std::make_unique<drive::FreshFolder>();
    fs::copy(engine::DefaultAssetDir(), assets->Path(), fs::copy_options::recursive);
    for (const char* file : files) {
        const fs::path path = fs::path(assets->Path()) / file;
        fs::resize_file(path, fs::file_size(path) / 2);
    }
    return assets;
}

/// A copy of the built assets where each of these files, named from the assets' folder, is a
/// named pipe with nothing at its other end: an open that waits for a writer would wait for ever.
inline std::unique_ptr<drive::FreshFolder> AssetsWithPipes(
    std::initializer_list<const char*> files) {
    namespace fs = std::filesystem;
    auto assets = std::make_unique<drive::FreshFolder>();
    fs::copy(engine::DefaultAssetDir(), assets->Path(), fs::copy_options::recursive);
    for (const char* file : files) {
        const fs::path path = fs::path(assets->Path()) / file;
        fs::remove(path);
        if (mkfifo(path.c_str(), 0600) != 0) throw fs::filesystem_error("mkfifo", path, {});
    }
    return assets;
}
