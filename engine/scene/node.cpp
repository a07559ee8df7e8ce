/*
 * Builds, copies and rearranges the node tree. Create, Instantiate and MoveUnder attach a node
 * through Insert and call Lifecycle::Refresh only once it is in place. Children are owned by their
 * parent's list, while m_Owner is a plain pointer back up. Top nodes have a scene's holder as
 * m_Owner, which Parent() hides, so code that must reach the scene follows m_Owner instead.
 * Changes to the tree raise one shared counter that StructureVersion reports.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Starts at 1, so a cached reading of 0 counts as outdated.
uint64_t& structureVersion = EngineStatic<uint64_t>(1u);

struct ComponentCopy {
    const Type* type;
    const Component* from;
    Component* to;
};

// Copies a tree in two passes: CopyShape makes all nodes and components and records which copy
// stands for which original, then CopyFields fills in the fields.
struct TreeCopy {
    std::unordered_map<const Object*, Object*> counterparts;
    std::vector<ComponentCopy> components;

    /// Everything but the components' fields, which may link to nodes that come later.
    void CopyShape(const Node& from, Node& to) {
        counterparts[&from] = &to;
        to.tag = from.tag;
        to.layer = from.layer;
        to.SetActive(from.IsActiveSelf());
        to.transform.SetLocalPosition(from.transform.LocalPosition());
        to.transform.SetLocalRotation(from.transform.LocalRotation());
        to.transform.SetLocalScale(from.transform.LocalScale());
        for (const auto& component : from.Components()) CopyShape(*component, to);
        for (const auto& child : from.Children())
            if (!child->IsDestroyed()) CopyShape(*child, Node::Create(child->name, &to));
    }

    void CopyShape(const Component& from, Node& to) {
        const Type* type = Type::Find(typeid(from));
        auto copy = type ? type->Create<Component>() : nullptr;
        // Without a counterpart, links to this component in the copied fields still lead to the
        // original.
        if (!copy) {
            return Console::Error(fmt::format("{} on '{}' is not described, so it is not copied.",
                                              FullTypeName(typeid(from)), from.GetNode().Path()));
        }
        // Must come before the push_back below, which moves `copy` away and leaves it null.
        counterparts[&from] = copy.get();
        components.push_back({type, &from, &to.Add(std::move(copy))});
    }

    // Needs the finished map from CopyShape. A link to something inside the tree is swapped for
    // its copy; one that leads outside, or is null, is not in the map and stays as it is.
    void CopyFields() const {
        const Relink relink = [this](Object* target) {
            const auto found = counterparts.find(target);
            return found == counterparts.end() ? target : found->second;
        };
        // dynamic_cast to void* gives the address of the whole object, which can differ from that
        // of its Component base.
        for (const auto& [type, from, to] : components)
            type->CopyFields(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), relink);
    }
};

}  // namespace

ENGINE_TYPE(Node, void);

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    ExpireRefs();
    // Components may look at their node and its ancestors as they go.
    while (!m_Children.empty()) m_Children.back()->Detach();
    // Each component leaves the list before it is destroyed, so its destructor doesn't find itself
    // among the node's components.
    while (!m_Components.empty()) {
        const auto last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

Node& Node::Create(std::string name, Node* parent) {
    Node& owner = parent ? *parent : Scene::Active().m_Holder;
    Node& node = owner.Insert(std::make_unique<Node>(std::move(name)));
    Lifecycle::Refresh(node);
    return node;
}

Node& Node::Instantiate(Node* parent) const {
    // Clone finishes before Insert runs, so a node can be instantiated under itself without the
    // copy containing itself.
    Node& copy = (parent ? *parent : Scene::Active().m_Holder).Insert(Clone());
    Lifecycle::Refresh(copy);
    return copy;
}

Node& Node::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
    Node& copy = (parent ? *parent : Scene::Active().m_Holder).Insert(Clone());
    // World placement is converted through the parent, so this has to follow Insert.
    copy.transform.SetPosition(position);
    copy.transform.SetRotation(rotation);
    Lifecycle::Refresh(copy);
    return copy;
}

std::unique_ptr<Node> Node::Clone() const {
    auto clone = std::make_unique<Node>(name);
    TreeCopy copy;
    copy.CopyShape(*this, *clone);
    copy.CopyFields();
    return clone;
}

void Node::Destroy() { Lifecycle::Doom(*this); }

void Node::SetActive(bool active) {
    // exchange returns the old value; setting the same one again neither raises the version nor
    // refreshes.
    if (std::exchange(m_ActiveSelf, active) == active) return;
    StructureChanged();
    Lifecycle::Refresh(*this);
}

// Climbs to the topmost owner. Only a holder has m_HolderOf set, so a tree outside every scene
// gives null.
Scene* Node::GetScene() const { return m_Owner ? m_Owner->GetScene() : m_HolderOf; }

void Node::KeepAcrossScenes() {
    // Climbs to the top node first. One without an owner is in no scene and stays where it is.
    if (Node* parent = Parent()) return parent->KeepAcrossScenes();
    if (m_Owner) MoveUnder(Scene::Persistent().m_Holder, Keep::Local);
}

void Node::SetParent(Node* parent, Keep placement) {
    if (parent == Parent() || m_Destroyed) return;
    Scene* scene = GetScene();
    // Moving under itself or a descendant would make the tree a loop that owns itself.
    if (!scene || (parent && parent->IsWithin(*this))) {
        return Console::Error(
            fmt::format("'{}' cannot be moved under '{}'.", Path(), parent ? parent->Path() : ""));
    }
    MoveUnder(parent ? *parent : scene->m_Holder, placement);
}

void Node::MoveUnder(Node& owner, Keep placement) {
    if (&owner == m_Owner) return;
    // World values are read while the old parent still applies; after Insert they would follow the
    // new one.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    Vec3 scale = transform.Scale();
    owner.Insert(Detach());
    if (placement == Keep::World) {
        // Turns world scale into local: 6 under an owner scaled by 2 becomes 3. An axis on which
        // the owner's scale is 0 can't be divided and takes the world value unchanged.
        const Vec3 inherited = owner.transform.Scale();
        for (int i = 0; i < 3; ++i)
            if (inherited[i] != 0) scale[i] /= inherited[i];
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(scale);
    }
    // Only the moved node itself can be told that its world placement was kept; its descendants
    // get false. Components are indexed because a callback may add to the list.
    Walk([&](Node& node) {
        const bool keptWorld = &node == this && placement == Keep::World;
        for (size_t i = 0; i < node.m_Components.size(); ++i)
            Guarded([&] { node.m_Components[i]->OnParentChanged(keptWorld); });
    });
    Lifecycle::Refresh(*this);
}

// Appends the child and takes ownership, but leaves Lifecycle::Refresh to the caller. A child put
// under a destroyed node is destroyed with it.
Node& Node::Insert(std::unique_ptr<Node> child) {
    Node& node = *m_Children.emplace_back(std::move(child));
    node.m_Owner = this;
    node.transform.Invalidate();
    if (m_Destroyed) node.Destroy();
    StructureChanged();
    return node;
}

// Requires an owner. m_Owner is left set to the old one, which SetSiblingIndex and the destructor
// rely on. Dropping the result deletes the whole subtree.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Owner->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    StructureChanged();
    return self;
}

int Node::SiblingIndex() const {
    // Searches from the end, so the destructor, which detaches the last child each time, finds it
    // at once.
    int index = m_Owner ? m_Owner->ChildCount() - 1 : 0;
    while (index > 0 && &m_Owner->Child(index) != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!m_Owner) return;
    index = std::clamp(index, 0, m_Owner->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts in the list without this node: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    m_Owner->m_Children.insert(m_Owner->m_Children.begin() + index, std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Owner && m_Owner->IsWithin(ancestor));
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

// Strips one name per level. For "Content/BtnClose", a node BtnClose leaves "Content/", and its
// parent is then asked about "Content". The slash test keeps "XBtnClose" from matching.
bool Node::PathEndsWith(std::string_view tail) const {
    if (tail == name) return true;
    if (!Parent() || !tail.ends_with(name)) return false;
    tail.remove_suffix(name.size());
    return tail.ends_with('/') && Parent()->PathEndsWith(tail.substr(0, tail.size() - 1));
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so a dead end in one goes on to the next.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

uint64_t Node::StructureVersion() { return structureVersion; }

void Node::StructureChanged() { ++structureVersion; }

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // The node and the destroyed flag are set before Refresh, so that Lifecycle sees the component
    // in its final state.
    added.m_Node = this;
    added.m_Destroyed = m_Destroyed;
    StructureChanged();
    Lifecycle::Refresh(added);
    return added;
}

Component* Node::Get(const Type& type) const {
    for (const auto& component : m_Components)
        if (type.isInstance && type.isInstance(*component)) return component.get();
    return nullptr;
}

void Node::ThrowMissing(const std::type_info& wanted) const {
    throw EmptyRefError(fmt::format("'{}' has no {}.", Path(), FullTypeName(wanted)));
}

bool Node::Send(std::string_view method, std::string_view argument) {
    bool known = false;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        // Every live component gets the message, even after one has taken it.
        if (!component.IsDestroyed())
            Guarded([&] { known |= component.OnMessage(method, argument); });
    }
    return known;
}

}  // namespace engine
