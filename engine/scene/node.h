#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A named object in a tree. It owns its children and its components; hold it by Ref<Node>.
class Node final : public Object {
public:
    /// A node outside every scene, whose components sleep: the stuff of templates.
    explicit Node(std::string nodeName);
    ~Node() override;

    /// A new node at the origin of `parent`, or at the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A copy of this node and all below it, with the same name and local placement, under
    /// `parent` or at the top of the active scene. Described fields are copied, and links within
    /// the tree lead to the copies. Its components are created before this returns.
    Node& Instantiate(Node* parent = nullptr) const;

    /// The same, placed in the world before its components are created.
    Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;

    /// Stops the updates and routines in and below it now, and removes it at the end of the frame.
    /// Until then it can still be found and used.
    void Destroy();
    bool IsDestroyed() const { return m_Destroyed; }

    /// Its own switch, and whether that and every ancestor's are on in a scene.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    /// Null outside every scene.
    Scene* GetScene() const;

    /// Moves the whole tree that this node is in to where no scene load removes it.
    void KeepAcrossScenes();

    // The tree. Do not add, move or reorder children while walking Children().

    /// Null at the top of a scene.
    Node* Parent() const { return m_Owner && !m_Owner->m_HolderOf ? m_Owner : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(static_cast<size_t>(index)); }

    enum class Keep { World, Local };

    /// Makes it the last child of `parent`, or moves it to the top of its scene. A move below
    /// itself is refused with an error.
    void SetParent(Node* parent, Keep placement = Keep::World);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped to the range.
    void MoveToFront() { SetSiblingIndex(m_Owner ? m_Owner->ChildCount() : 0); }  ///< Drawn last.
    void MoveToBack() { SetSiblingIndex(0); }

    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// The names from the top down, joined by "/".
    std::string Path() const;

    /// True when `tail` is its name, or the last names of its path.
    bool PathEndsWith(std::string_view tail) const;

    /// The descendant at a path such as "Content/BtnClose", active or not; null when none.
    Node* Find(std::string_view path) const;

    /// Calls `visit` with this node and then with every descendant, parents first.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Walk(visit);
    }

    /// Changes whenever any node is added, removed, moved in its tree or switched, or a component
    /// is added, removed, starts or stops running.
    static uint64_t StructureVersion();

    // Components. `T` may also be a base class or an interface; not found is null.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    Component* Get(const Type& type) const;

    /// Like Get, but throws EmptyRefError, naming this node, when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Owner ? found : m_Owner->GetInParents<T>();
    }

    enum class Search { Active, All };

    /// On this node or below it, parents first. `Active` skips children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : m_Children)
            if (search == Search::All || child->m_ActiveSelf)
                if (T* found = child->GetInChildren<T>(search)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> all;
        Gather(all, search);
        return all;
    }

    /// Offers a message to each of its components; false when none knows the method.
    bool Send(std::string_view method, std::string_view argument = {});

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{*this};

private:
    friend class Lifecycle;
    friend class Scene;

    template <class T>
    void Gather(std::vector<T*>& all, Search search) const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const auto& child : m_Children)
            if (search == Search::All || child->m_ActiveSelf) child->Gather(all, search);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& wanted) const;
    std::unique_ptr<Node> Clone() const;
    Node& Insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& owner, Keep placement);
    static void StructureChanged();

    Node* m_Owner = nullptr;      ///< The parent, or the holder of a scene's top nodes.
    Scene* m_HolderOf = nullptr;  ///< Set only in such a holder.
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Destroyed = false;
};

}  // namespace engine
