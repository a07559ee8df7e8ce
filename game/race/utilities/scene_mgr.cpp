/*
 * Replaces the open scenes through a routine that polls the load once a frame, and passes the name
 * of the active scene and unloading by name straight through to the engine.
 */
#include "game/race/utilities/scene_mgr.h"

#include "engine/assets/scene_loader.h"
#include "engine/base/console.h"
#include "engine/base/describe.h"

using namespace engine;

ENGINE_TYPE(SceneMgr, Component);

void SceneMgr::LoadSceneAsync(std::string sceneName, std::function<void()> callback,
                              std::function<void(float)> progress) {
    StartRoutine(ILoadSceneAsync(std::move(sceneName), std::move(callback), std::move(progress)));
}

// The arguments are taken by value because the coroutine must own them: it is suspended between
// frames, long after the caller's own strings and functions may be gone.
Routine SceneMgr::ILoadSceneAsync(std::string sceneName, std::function<void()> callback,
                                  std::function<void(float)> progress) {
    const auto load = SceneLoader::LoadAsync(sceneName, SceneLoader::Mode::Single);
    while (!load->done) {
        if (progress) progress(load->Progress());
        co_await NextFrame();
    }
    // A failed load is only logged. The callback does not run then, so a caller must not count on
    // it to end a waiting state.
    if (!load->error.empty())
        Console::Error(load->error);
    else if (callback)
        callback();
}

std::string SceneMgr::CurAcitveSceneName() { return Scene::Active().name; }

void SceneMgr::RemoveScene(std::string_view sceneNmae) { SceneLoader::UnloadAsync(sceneNmae); }
