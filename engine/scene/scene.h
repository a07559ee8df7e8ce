#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A group of node trees that are loaded and unloaded together; hold it by Ref<Scene>. Several can
/// be loaded side by side. To load a stored one, see SceneLoader.
class Scene final : public Object {
public:
    Scene(std::string sceneName, std::string scenePath);

    /// A new scene beside the others, with copies of the children of `content` as its top nodes.
    static Scene& Create(std::string name, std::string path = {}, const Node* content = nullptr);

    /// In the order they were loaded, without the persistent one.
    static std::vector<Scene*> Loaded();

    /// By name or path; null when none is loaded.
    static Scene* Find(std::string_view nameOrPath);

    /// Where new top nodes go: the chosen scene, else the first, else the persistent one.
    static Scene& Active();
    void MakeActive();

    /// Holds the nodes that survive scene loads.
    static Scene& Persistent();

    /// Destroys its nodes. It counts as gone at once, and is freed at the end of the frame.
    void Unload();

    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_Holder.Children(); }

    /// Calls `visit` with every node of every scene, active or not.
    static void WalkAll(const std::function<void(Node&)>& visit);

    // These search the active nodes of every scene, and skip what was destroyed.

    /// By its name, or by the last names of its path.
    static Node* FindNode(std::string_view path);
    static Node* FindTagged(std::string_view tag);

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        WalkAll([&all](Node& node) {
            if (!node.IsActive()) return;
            for (const auto& component : node.Components())
                if (T* found = dynamic_cast<T*>(component.get());
                    found && !component->IsDestroyed())
                    all.push_back(found);
        });
        return all;
    }

    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Sends a message to the node of that name. Warns when nobody is there to take it.
    static void Send(std::string_view nodeName, std::string_view method, std::string_view argument);

    const std::string name;
    const std::string path;  ///< Of the asset it came from.

private:
    friend class Lifecycle;
    friend class Node;

    static void DropUnloaded();

    Node m_Holder{""};
    bool m_Unloaded = false;
};

}  // namespace engine
