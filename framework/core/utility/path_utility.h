#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// The path rules of resources. A missing path or name warns and gives the empty text.
namespace Bastrel::PathUtility {

using Parts = std::initializer_list<std::string_view>;

/// With forward slashes only.
std::string GetRegularPath(std::string_view path);

/// Joins with one slash; an absolute part replaces what came before it.
std::string GetCombinePath(std::string_view path, std::string_view path2);
/// Here an empty part is allowed, and adds nothing.
std::string GetCombinePath(Parts parts);

/// The "file:///" form of a path; a URL is returned as it is.
std::string GetRemotePath(std::string_view path);
std::string GetRemotePath(Parts parts);
std::string GetRemoteResourcePath(std::string_view resourceUrlPrefix,
                                  std::string_view resourcePath);

/// "name.dat".
std::string GetResourceNameWithSuffix(std::string_view resourceName);
/// "name.000000ff.dat".
std::string GetResourceNameWithCrcAndSuffix(std::string_view resourceName, uint32_t hashCode);

/// Deletes every folder of the tree that has no file below it. True if `directory` itself went.
bool RemoveEmptyDirectory(std::string_view directory);

}  // namespace Bastrel::PathUtility
