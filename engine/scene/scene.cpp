/*
 * Keeps the loaded scenes in load order, with the persistent one apart and made on first use. Each
 * scene hangs its top nodes under a holder node of its own. Unloading takes two steps: Unload
 * marks the scene, so that Loaded, Find and Active pass over it, and DropUnloaded frees it later.
 * In between, WalkAll still visits its nodes.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Ref<Scene> active;
};

State& state = EngineStatic<State>();

// The walk can't stop early, so `found` is tested first to keep the first match and skip the
// predicate afterwards.
template <class Predicate>
Node* FindActiveNode(Predicate matches) {
    Node* found = nullptr;
    Scene::WalkAll([&](Node& node) {
        if (!found && node.IsActive() && !node.IsDestroyed() && matches(node)) found = &node;
    });
    return found;
}

}  // namespace

Scene::Scene(std::string sceneName, std::string scenePath)
    : name(std::move(sceneName)), path(std::move(scenePath)) {
    // This mark makes Parent() null for top nodes and ends the climb in Node::GetScene.
    m_Holder.m_HolderOf = this;
}

Scene& Scene::Create(std::string name, std::string path, const Node* content) {
    Scene& scene =
        *state.scenes.emplace_back(std::make_unique<Scene>(std::move(name), std::move(path)));
    if (content) {
        // Cloning `content` as a whole keeps links between its top nodes within the copy. Taking
        // child 0 each time preserves their order.
        const auto copy = content->Clone();
        while (copy->ChildCount() > 0) scene.m_Holder.Insert(copy->Child(0).Detach());
    }
    Lifecycle::Refresh(scene.m_Holder);
    return scene;
}

std::vector<Scene*> Scene::Loaded() {
    std::vector<Scene*> loaded;
    for (const auto& scene : state.scenes)
        if (!scene->m_Unloaded) loaded.push_back(scene.get());
    return loaded;
}

Scene* Scene::Find(std::string_view nameOrPath) {
    for (Scene* scene : Loaded())
        if (scene->name == nameOrPath || scene->path == nameOrPath) return scene;
    return nullptr;
}

Scene& Scene::Active() {
    // The chosen scene may be unloaded but not yet freed; new nodes must not go there.
    if (state.active && !state.active->m_Unloaded) return *state.active;
    for (const auto& scene : state.scenes)
        if (!scene->m_Unloaded) return *scene;
    return Persistent();
}

void Scene::MakeActive() { state.active = this; }

Scene& Scene::Persistent() {
    if (!state.persistent) {
        // Stored before Refresh, so a nested call finds this scene instead of making another.
        state.persistent = std::make_unique<Scene>("Persistent", "");
        Lifecycle::Refresh(state.persistent->m_Holder);
    }
    return *state.persistent;
}

void Scene::Unload() {
    // Set first, so Active() no longer offers this scene while its nodes are destroyed. The
    // holder's flag makes Insert destroy top nodes that still arrive later.
    m_Unloaded = true;
    for (const auto& root : Roots()) root->Destroy();
    m_Holder.m_Destroyed = true;
}

void Scene::DropUnloaded() {
    std::erase_if(state.scenes, [](const auto& scene) { return scene->m_Unloaded; });
    if (state.persistent && state.persistent->m_Unloaded) state.persistent.reset();
}

// `visit` must not add or remove scenes or top nodes, as these loops iterate over the lists
// themselves.
void Scene::WalkAll(const std::function<void(Node&)>& visit) {
    for (const auto& scene : state.scenes)
        for (const auto& root : scene->Roots()) root->Walk(visit);
    for (const auto& root : Persistent().Roots()) root->Walk(visit);
}

Node* Scene::FindNode(std::string_view path) {
    return FindActiveNode([path](const Node& node) { return node.PathEndsWith(path); });
}

Node* Scene::FindTagged(std::string_view tag) {
    return FindActiveNode([tag](const Node& node) { return node.tag == tag; });
}

void Scene::Send(std::string_view nodeName, std::string_view method, std::string_view argument) {
    Node* node = FindNode(nodeName);
    if (!node || !node->Send(method, argument))
        Console::Warning(fmt::format("Nothing on '{}' takes the message '{}'.", nodeName, method));
}

}  // namespace engine
