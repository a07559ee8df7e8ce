#pragma once

#include "tools/content/catalog.h"

namespace content {

/// The files that the game loads, by their path in the asset folder: the built-in resources, and
/// under "bundles/" the bundles with their version list and resource list. Throws Error.
std::map<std::string, engine::Bytes> Package(const Catalog& catalog, int internalVersion);

}  // namespace content
