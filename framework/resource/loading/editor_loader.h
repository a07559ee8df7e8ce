/*
 * Defines the interface through which editor mode loads assets and loads or unloads scenes, and an
 * implementation of it whose overrides are all empty. The calls return nothing, so an outcome can
 * reach the caller only through the callbacks passed in, along with the user data.
 */
#pragma once

#include <list>

#include "engine/assets/request.h"
#include "engine/base/date_time.h"
#include "engine/scene/scene.h"
#include "framework/resource/loading/load_callbacks.h"

namespace Bastrel {

/// Takes the resource module's loads in editor mode, in place of the bundles.
class EditorLoaderBase : public engine::Component {
public:
    virtual void LoadAsset(const std::string& assetName, const AssetLoadCallbacks& loadCallbacks,
                           const std::any& userData) = 0;
    virtual void LoadScene(const std::string& assetName, const SceneLoadCallbacks& loadCallbacks,
                           const std::any& userData) = 0;
    virtual void UnloadScene(const std::string& assetName,
                             const SceneUnloadCallbacks& unloadCallbacks,
                             const std::any& userData) = 0;
    virtual void Tick(float elapseSeconds, float realElapseSeconds) = 0;
};

/// The shipped game has no editor, so this one loads nothing and calls nothing back.
class EditorResLoader final : public EditorLoaderBase {
public:
    // One scene load under way. The callbacks and user data are held by value, so they outlast the
    // references that LoadScene was given.
    struct SceneLoadInfo {
        std::shared_ptr<engine::Request<engine::Ref<engine::Scene>>> AsyncOperation;
        std::string AssetName;
        engine::DateTime StartTime;
        SceneLoadCallbacks LoadSceneCallbacks;
        std::any UserData;
    };

    struct SceneUnloadInfo {
        // Ends in a bool, where a load's request ends in a scene.
        std::shared_ptr<engine::Request<bool>> AsyncOperation;
        std::string SceneAssetName;
        SceneUnloadCallbacks UnloadSceneCallbacks;
        std::any UserData;
    };

    void LoadAsset(const std::string&, const AssetLoadCallbacks&, const std::any&) override {}
    void LoadScene(const std::string&, const SceneLoadCallbacks&, const std::any&) override {}
    void UnloadScene(const std::string&, const SceneUnloadCallbacks&, const std::any&) override {}
    void Tick(float, float) override {}

private:
    // In a list, erasing one entry leaves references to the others valid.
    std::list<SceneLoadInfo> _loadSceneInfos;
    std::list<SceneUnloadInfo> _unloadSceneInfos;
};

}  // namespace Bastrel
