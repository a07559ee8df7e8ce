#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/resource/load_events.h"

namespace Bastrel {

/// Loads and unloads scenes beside the launch scene. A request that conflicts with an earlier one
/// only warns; any other ends in an event.
class SceneMod final : public LoadingMod<SceneMod> {
public:
    struct UnloadSuccess {
        std::string AssetName;
        std::any UserData;
    };
    struct UnloadFailure : LoadFailure {};
    using UnloadSuccessEventArgs = Payload<UnloadSuccess>;
    using UnloadFailureEventArgs = Payload<UnloadFailure>;

    using Names = std::vector<std::string>;

    /// "Menu" for "Assets/Scene/Menu.vandor". Logs an error and gives the empty text for a name
    /// that has none.
    static std::string GetName(std::string_view assetName);

    /// The first scene loaded while the launch scene is active becomes the active one.
    void LoadScene(const std::string& assetName, const std::any& userData = {});
    void UnloadScene(const std::string& assetName, const std::any& userData = {});

    bool IsLoaded(std::string_view assetName) const;
    bool IsLoading(std::string_view assetName) const;
    bool IsUnloading(std::string_view assetName) const;

    Names LoadedAssetNames() const { return _loadedAssetNames; }
    Names LoadingAssetNames() const { return _loadingAssetNames; }
    Names UnloadingAssetNames() const { return _unloadingAssetNames; }

    /// As it was after the last scene load.
    engine::Camera* MainCamera() const { return _mainCamera; }

private:
    void OnCreate() override { Mod::Scene.Claim(*this); }
    void OnInit() override;
    void OnExit() override;

    bool IsFree(const std::string& assetName) const;
    void OnLoadSuccess(const std::string& assetName, float duration, const std::any& userData);
    void OnLoadFailure(const std::string& assetName, const std::string& message,
                       const std::any& userData);
    void OnUnloadSuccess(const std::string& assetName, const std::any& userData);
    void OnUnloadFailure(const std::string& assetName, const std::string& message,
                         const std::any& userData);

    Names _loadedAssetNames;
    Names _loadingAssetNames;
    Names _unloadingAssetNames;
    SceneLoadCallbacks _loadCallbacks;
    SceneUnloadCallbacks _unloadCallbacks;
    engine::Ref<engine::Scene> _modLevel;
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Bastrel
