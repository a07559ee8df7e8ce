/*
 * Follows each scene by name through three lists while ResourceMod does the loading and unloading.
 * A request puts the name in the loading or unloading list, and the callback takes it out again
 * and fires the event. A scene being unloaded stays in the loaded list as well until the unload
 * succeeds. Conflicting requests are turned away by looking at these lists, so each outcome has to
 * update them before its event is fired.
 */
#include "framework/resource/scene_mod.h"

#include "engine/base/describe.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

constexpr std::string_view kInvalidName = "Scene asset name is invalid.";

// The comparison is exact, so names that differ only in case count as different scenes.
bool Holds(const SceneMod::Names& names, std::string_view assetName) {
    if (assetName.empty()) Log::Warning(kInvalidName);
    return std::ranges::find(names, assetName) != names.end();
}

// The pools let go of unused objects first, so that the release ResourceMod makes at its next tick
// can free what they held.
void ReleaseLeftovers() {
    Mod::ObjectPool->Unload();
    Mod::Resource->UnloadUnusedAssets(false);
}

}  // namespace

ENGINE_TYPE(SceneMod, ModBase);

void SceneMod::OnInit() {
    // One set of callbacks serves every request, since the asset name and user data come back with
    // each call.
    _loadCallbacks = CallbacksWith<SceneLoadCallbacks>({this, &SceneMod::OnLoadSuccess});
    _loadCallbacks.Failure = {this, &SceneMod::OnLoadFailure};
    _unloadCallbacks = {{this, &SceneMod::OnUnloadSuccess}, {this, &SceneMod::OnUnloadFailure}};
    const auto scenes = engine::Scene::Loaded();
    if (scenes.empty()) return Log::Error("Framework scene is invalid.");
    // The launch scene has to be loaded by now. OnLoadSuccess compares the active scene with it.
    _modLevel = scenes[Mod::ModLevelId];
}

void SceneMod::OnExit() {
    // LoadedAssetNames gives a copy, so a callback that arrives during the loop cannot disturb it.
    // Scenes already on their way out are skipped, as a second request would only warn.
    for (const std::string& assetName : LoadedAssetNames())
        if (!IsUnloading(assetName)) UnloadScene(assetName);
    _loadedAssetNames.clear();
    _loadingAssetNames.clear();
    _unloadingAssetNames.clear();
}

std::string SceneMod::GetName(std::string_view assetName) {
    if (assetName.empty()) {
        Log::Error(kInvalidName);
        return {};
    }
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string_view file = assetName.substr(assetName.rfind('/') + 1);
    if (file.empty()) Log::Error("Scene asset name '{0}' is invalid.", assetName);
    const size_t extension = file.rfind(".vandor");
    // For "Menu.vandor" the extension is found at 4, which leaves "Menu". Without the extension
    // the whole file name is returned, and so is a bare ".vandor", which would otherwise become
    // empty.
    return std::string(extension == 0 ? file : file.substr(0, extension));
}

bool SceneMod::IsLoaded(std::string_view assetName) const {
    return Holds(_loadedAssetNames, assetName);
}

bool SceneMod::IsLoading(std::string_view assetName) const {
    return Holds(_loadingAssetNames, assetName);
}

bool SceneMod::IsUnloading(std::string_view assetName) const {
    return Holds(_unloadingAssetNames, assetName);
}

// The empty name is tested first, so that the lookups below do not warn about it again.
bool SceneMod::IsFree(const std::string& assetName) const {
    if (assetName.empty())
        Log::Warning(kInvalidName);
    else if (IsUnloading(assetName))
        Log::Warning("Scene asset '{0}' is being unloaded.", assetName);
    else if (IsLoading(assetName))
        Log::Warning("Scene asset '{0}' is being loaded.", assetName);
    else
        return true;
    return false;
}

void SceneMod::LoadScene(const std::string& assetName, const std::any& userData) {
    if (!IsFree(assetName)) return;
    if (IsLoaded(assetName)) return Log::Warning("Scene asset '{0}' is already loaded.", assetName);
    // Listed before the call, because a scene that the catalogue lacks fails before LoadScene
    // returns, and OnLoadFailure must find the name to remove it.
    _loadingAssetNames.push_back(assetName);
    Mod::Resource->LoadScene(assetName, _loadCallbacks, userData);
}

void SceneMod::UnloadScene(const std::string& assetName, const std::any& userData) {
    if (!IsFree(assetName)) return;
    if (!IsLoaded(assetName))
        return Log::Warning("Scene asset '{0}' is not loaded yet.", assetName);
    // Listed before the call too: the unload callbacks take a name that is not in this list for
    // one that came too late, and drop it.
    _unloadingAssetNames.push_back(assetName);
    Mod::Resource->UnloadScene(assetName, _unloadCallbacks, userData);
}

void SceneMod::OnLoadSuccess(const std::string& assetName, float duration,
                             const std::any& userData) {
    // Once another scene is active, later loads leave it so.
    if (&engine::Scene::Active() == _modLevel) {
        engine::Scene* loaded = engine::Scene::Find(GetName(assetName));
        if (!loaded) {
            // Goes the way of a failure before the name has moved, so the scene never counts as
            // loaded.
            return OnLoadFailure(
                assetName, engine::Format("Loaded scene '{0}' is invalid.", assetName), userData);
        }
        loaded->MakeActive();
    }
    // The lists change before the event, so a handler finds the scene loaded and may ask to unload
    // it.
    std::erase(_loadingAssetNames, assetName);
    _loadedAssetNames.push_back(assetName);
    _mainCamera = engine::Camera::Main();
    ReleaseLeftovers();
    Fire<LoadSuccessEventArgs>(assetName, duration, userData);
}

void SceneMod::OnLoadFailure(const std::string& assetName, const std::string& message,
                             const std::any& userData) {
    // With the name gone from the list, the scene can be requested again.
    std::erase(_loadingAssetNames, assetName);
    Fire<LoadFailureEventArgs>(assetName, message, userData);
}

void SceneMod::OnUnloadSuccess(const std::string& assetName, const std::any& userData) {
    // After the framework's exit there is nobody left to tell.
    if (std::erase(_unloadingAssetNames, assetName) == 0) return;
    std::erase(_loadedAssetNames, assetName);
    ReleaseLeftovers();
    Fire<UnloadSuccessEventArgs>(assetName, userData);
}

void SceneMod::OnUnloadFailure(const std::string& assetName, const std::string& message,
                               const std::any& userData) {
    // The name stays in the loaded list, so the unload can be tried again.
    if (std::erase(_unloadingAssetNames, assetName) > 0)
        Fire<UnloadFailureEventArgs>(assetName, message, userData);
}

}  // namespace Bastrel
