#pragma once

// How a load reports back. Any callback may be empty, and one whose target is a destroyed
// engine::Object is not called. The user data comes back untouched.

#include <any>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/delegate.h"
#include "engine/base/files.h"

namespace Bastrel {

using AssetPtr = std::shared_ptr<engine::Asset>;

/// (asset name, asset, seconds it took, user data). Hand the asset back with UnloadAsset.
using AssetLoadSuccess =
    engine::Delegate<const std::string&, const AssetPtr&, float, const std::any&>;

/// (asset name, message, user data)
using AssetLoadFailure = engine::Delegate<const std::string&, const std::string&, const std::any&>;

/// (asset name, progress from 0 to 1, user data)
using AssetLoadUpdate = engine::Delegate<const std::string&, float, const std::any&>;

/// (asset name, dependency's name, loaded count, total count, user data)
using AssetLoadDependency =
    engine::Delegate<const std::string&, const std::string&, int, int, const std::any&>;

/// (scene asset name, seconds it took, user data)
using SceneLoadSuccess = engine::Delegate<const std::string&, float, const std::any&>;
using SceneLoadFailure = AssetLoadFailure;
using SceneLoadUpdate = AssetLoadUpdate;
using SceneLoadDependencyAsset = AssetLoadDependency;

/// (scene asset name, user data)
using SceneUnloadSuccess = engine::Delegate<const std::string&, const std::any&>;
using SceneUnloadFailure = AssetLoadFailure;

/// (URI, bytes, message, fault); the message is empty unless it failed. The fault, beside the
/// message, tells a file that only stands in the way from one that is gone or damaged: OutOfReach
/// for a read that failed or a web address that did not answer, None for bytes that were read,
/// and also for a file refused for its size, which its bytes are to blame for.
using LoadBytesCallback =
    engine::Delegate<const std::string&, engine::ByteView, const std::string&, engine::FileFault>;

struct AssetLoadCallbacks {
    AssetLoadSuccess Success;
    AssetLoadFailure Failure;
    AssetLoadUpdate Update;
    AssetLoadDependency Dependency;
};

struct SceneLoadCallbacks {
    SceneLoadSuccess Success;
    SceneLoadFailure Failure;
    SceneLoadUpdate Update;
    SceneLoadDependencyAsset Dependency;
};

struct SceneUnloadCallbacks {
    SceneUnloadSuccess Success;
    SceneUnloadFailure Failure;
};

}  // namespace Bastrel
