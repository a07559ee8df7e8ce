/*
 * Finds stored scenes by path or bare name in the open bundles and makes live scenes of them. The
 * async forms queue the same work through Requests, so it runs when the queue is completed.
 */
#include "engine/assets/scene_loader.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

std::string_view BareName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The search for the dot starts at the bare name, so dots in folder names do not count:
// "a.b/c.scene.yaml" gives "a.b/c".
std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.find('.', path.size() - BareName(path).size()));
}

}  // namespace

Scene& SceneLoader::Load(std::string_view pathOrName, Mode mode) {
    for (const auto& bundle : Bundle::AllOpen()) {
        for (const std::string& name : bundle->Names<SceneAsset>()) {
            const std::string_view path = WithoutExtension(name);
            if (pathOrName != path && pathOrName != BareName(path)) continue;
            // Loaded before anything is unloaded, because this can throw and the current scenes
            // must then remain.
            const auto stored = std::static_pointer_cast<SceneAsset>(bundle->Load(name));
            if (mode == Mode::Single) {
                for (Scene* scene : Scene::Loaded()) scene->Unload();
                Lifecycle::Reap();
            }
            return Scene::Create(std::string(BareName(path)), std::string(path), &stored->Root());
        }
    }
    throw DataError(fmt::format("No open bundle has the scene '{}'.", pathOrName));
}

std::shared_ptr<Request<Ref<Scene>>> SceneLoader::LoadAsync(std::string pathOrName, Mode mode) {
    return Requests::Start<Ref<Scene>>([=] { return &Load(pathOrName, mode); });
}

std::shared_ptr<Request<bool>> SceneLoader::UnloadAsync(std::string_view pathOrName) {
    const Ref<Scene> scene = Scene::Find(WithoutExtension(pathOrName));
    if (!scene) return nullptr;
    return Requests::Start<bool>([scene] {
        // Tested again, because the scene may have gone between the request and this run.
        if (scene) scene->Unload();
        Lifecycle::Reap();
        return true;
    });
}

}  // namespace engine
