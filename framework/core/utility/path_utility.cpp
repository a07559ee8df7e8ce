#include "framework/core/utility/path_utility.h"

#include <filesystem>

#include "engine/base/text.h"
#include "framework/core/log.h"

namespace Bastrel::PathUtility {
namespace {

namespace fs = std::filesystem;

std::string Refuse(std::string_view warning) {
    Log::Warning(warning);
    return {};
}

constexpr std::string_view kInvalidPath = "The path is invalid.";
constexpr std::string_view kInvalidName = "Resource name is invalid.";

/// A link counts as a file: what it points to is not ours to tidy.
bool RemoveEmptyTree(const fs::path& directory) {
    if (!fs::is_directory(fs::symlink_status(directory))) return false;
    bool isEmpty = true;
    for (const fs::path& entry : fs::directory_iterator(directory))
        isEmpty &= RemoveEmptyTree(entry);
    return isEmpty && fs::remove(directory);
}

}  // namespace

std::string GetRegularPath(std::string_view path) {
    return path.data() ? engine::ReplaceAll(path, "\\", "/") : Refuse(kInvalidPath);
}

std::string GetCombinePath(std::string_view path, std::string_view path2) {
    return path.empty() || path2.empty() ? Refuse(kInvalidPath) : GetCombinePath({path, path2});
}

std::string GetCombinePath(Parts parts) {
    if (parts.size() == 0) return Refuse(kInvalidPath);
    fs::path joined;
    for (const std::string_view part : parts)
        if (!part.empty()) joined /= GetRegularPath(part);
    return joined.string();
}

std::string GetRemotePath(std::string_view path) {
    if (engine::Contains(path, "://")) return std::string(path);
    return engine::ReplaceAll(std::string("file:///").append(path), "file:////", "file:///");
}

std::string GetRemotePath(Parts parts) {
    const std::string path = GetCombinePath(parts);
    return path.empty() ? path : GetRemotePath(path);
}

std::string GetRemoteResourcePath(std::string_view resourceUrlPrefix,
                                  std::string_view resourcePath) {
    return std::string(resourceUrlPrefix).append(resourcePath);
}

std::string GetResourceNameWithSuffix(std::string_view resourceName) {
    return resourceName.empty() ? Refuse(kInvalidName) : engine::Format("{0}.dat", resourceName);
}

std::string GetResourceNameWithCrcAndSuffix(std::string_view resourceName, uint32_t hashCode) {
    if (resourceName.empty()) return Refuse(kInvalidName);
    return engine::Format("{0}.{1:x8}.dat", resourceName, hashCode);
}

bool RemoveEmptyDirectory(std::string_view directory) {
    if (directory.empty()) {
        Log::Warning("Directory name is invalid.");
        return false;
    }
    try {
        return RemoveEmptyTree(directory);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

}  // namespace Bastrel::PathUtility
