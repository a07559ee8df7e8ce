#pragma once

// The entries of the resource module's catalogue.

#include <map>
#include <vector>

#include "framework/resource/catalog/names.h"

namespace Bastrel {

template <class T>
using ByBundle = std::map<BundleName, T, NameOrder<BundleName>>;
template <class T>
using ByAsset = std::map<ResourceName, T, NameOrder<ResourceName>>;

/// A bundle that can be loaded now.
struct BundleInfo {
    Bastrel::BundleName BundleName;
    int Length = 0;
    uint32_t Crc = 0;
    bool StorageInReadOnly = false;
};

struct AssetInfo {
    ResourceName AssetName;
    Bastrel::BundleName BundleName;
};

struct AssetDependencyInfo {
    ResourceName AssetName;
    std::vector<ResourceName> DependencyAssetNames;
    std::vector<ResourceName> ScatteredDependencyAssetNames;  ///< In no bundle; never loaded.
};

/// A copy of a bundle in a store.
struct BundleCopy {
    int Length = 0;
    uint32_t Crc = 0;
};

}  // namespace Bastrel
