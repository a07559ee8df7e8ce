/*
 * Turns a stored description into a node tree that can be measured and instantiated.
 * Template::Decode parses the bytes and passes the value to Read, which hands a fresh root to a
 * TreeReader. That makes the nodes and components in a first pass and fills in the components'
 * fields in a second, resolving links by node name. Asset lookups and failures go on to the
 * context the caller gave.
 */
#include "engine/assets/template.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/describe.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

/// The node itself when a node is wanted, else its component of that type.
Object* PartOf(Node& node, const Type& type) {
    if (type.Is(TypeOf<Node>())) return &node;
    return node.Get(type);
}

Object* FindBelow(Node& top, std::string_view tail, const Type& type) {
    Object* found = nullptr;
    top.Walk([&](Node& node) {
        // The walk goes on after a match, so `found` is tested to keep the first one.
        if (!found && node.PathEndsWith(tail)) found = PartOf(node, type);
    });
    return found;
}

/// Makes all nodes and components first and reads the fields after, so links can point forward.
class TreeReader final : public ReadContext {
public:
    explicit TreeReader(ReadContext& outer) : m_Outer(outer) {}

    void Read(Node& root, const Value& description) {
        ReadNode(root, description);
        for (const auto& [component, type, fields] : m_Components) {
            // FindObject and LinkByName search from this node, so it must be set before the fields
            // are read.
            m_Current = &component->GetNode();
            // Gives the address of the whole derived object, which can differ from that of its
            // Component base; the field access of `type` works from there.
            void* object = dynamic_cast<void*>(component);
            type->ReadFields(object, *fields, *this);
            LinkByName(*type, object, *fields);
        }
    }

    void Fail(const Value& where, const std::string& message) override {
        m_Outer.Fail(where, message);
    }

    std::shared_ptr<Object> FindAsset(const Value& name, const Type& type) override {
        return m_Outer.FindAsset(name, type);
    }

    // The nearest match wins: below the component's own node, then below each ancestor in turn.
    Object* FindObject(const Value& name, const Type& type) override {
        const auto* tail = name.If<std::string>();
        Object* found = tail && *tail == "." ? PartOf(*m_Current, type) : nullptr;
        // Starts at the component's own node and climbs until something matches or the root has
        // been searched. A value that is not a string skips the search and is reported below.
        for (Node* top = m_Current; tail && top && !found; top = top->Parent())
            found = FindBelow(*top, *tail, type);
        if (!found)
            Fail(name, fmt::format("There is no {} at {}.", type.ShortName(), name.Summary()));
        return found;
    }

private:
    // A component whose fields await the second pass. `fields` points into the description, which
    // must therefore outlive Read.
    struct Unread {
        Component* component;
        const Type* type;
        const Value* fields;
    };

    // `result` is also the starting value, so it is what comes back if ReadValue leaves it
    // untouched.
    template <class T>
    T As(const Value& value, T result = {}) {
        ReadValue(result, value, *this);
        return result;
    }

    void ReadNode(Node& node, const Value& description) {
        const auto* entries = description.If<Value::Map>();
        if (!entries) return detail::Mismatch(description, *this, "a node");
        for (const auto& [key, value] : *entries) {
            // An upper-case first letter marks a component, anything else a property. The cast is
            // needed because isupper is undefined for negative char values.
            if (std::isupper(static_cast<unsigned char>(key[0])))
                AddComponent(node, key, value);
            else if (key != "children")
                ReadProperty(node, key, value);
        }
        // Children come after all of the node's own entries, so they inherit its final layer
        // wherever "layer" stands in the data.
        const Value* children = description.Find("children");
        if (!children) return;
        if (!children->If<Value::List>()) return detail::Mismatch(*children, *this, "a list");
        for (const Value& entry : *children->If<Value::List>()) {
            Node& child = Node::Create("", &node);
            // Set before the child is read, so that a layer of its own replaces the inherited one.
            child.layer = node.layer;
            ReadNode(child, entry);
        }
    }

    // A layer that cannot be read leaves the node's present one, which for a child is its
    // parent's. An unknown key is reported and reading goes on.
    void ReadProperty(Node& node, const std::string& key, const Value& value) {
        if (key == "name")
            node.name = As<std::string>(value);
        else if (key == "tag")
            node.tag = As<std::string>(value);
        else if (key == "layer")
            node.layer = ReadLayer(value, *this).value_or(node.layer);
        else if (key == "active")
            node.SetActive(As<bool>(value));
        else if (key == "position")
            node.transform.SetLocalPosition(As<Vec3>(value));
        else if (key == "rotation")
            node.transform.SetLocalRotation(As(value, kNoRotation));
        else if (key == "scale")
            node.transform.SetLocalScale(As<Vec3>(value));
        else
            Fail(value, fmt::format("A node has no property '{}'.", key));
    }

    // A node's second component of one type is told apart by a suffix: "BoxCollider#2".
    void AddComponent(Node& node, std::string_view key, const Value& fields) {
        // "BoxCollider#2" gives "BoxCollider"; without a '#', find returns npos and the whole key
        // is the name.
        const std::string_view typeName = key.substr(0, key.find('#'));
        const Type* type = Type::Find(typeName);
        auto component = type ? type->Create<Component>() : nullptr;
        if (!component) return Fail(fields, fmt::format("There is no component '{}'.", typeName));
        // The component joins its node now, but its fields wait until the whole tree exists.
        m_Components.push_back({&node.Add(std::move(component)), type, &fields});
    }

    /// A link "m_BtnShop" that the data leaves out leads to the descendant "BtnShop", if any.
    void LinkByName(const Type& type, void* object, const Value& given) {
        for (const Field* field : type.AllFields()) {
            // A link that the data mentions is left alone here, even if it could not be resolved.
            if (field->type->kind != Type::Kind::Link || given.Find(field->name)) continue;
            const std::string name = field->name.substr(field->name.starts_with("m_") ? 2 : 0);
            // Tested first, so that a name with no match leaves the link as it was and reports
            // nothing.
            if (FindBelow(*m_Current, name, *field->type->element))
                field->type->read(type.Locate(*field, object), name, *this);
        }
    }

    ReadContext& m_Outer;
    std::vector<Unread> m_Components;
    // Null during the first pass; the second sets it for each component.
    Node* m_Current = nullptr;
};

}  // namespace

ENGINE_TYPE(Template, Asset);
ENGINE_TYPE(SceneAsset, Template);

void Template::Decode(ByteReader& reader, ReadContext& links) {
    // The decoded value lives until Read returns, which keeps the field pointers held by
    // TreeReader valid.
    Read(Value::Decode(reader), links);
}

void Template::Read(const Value& description, ReadContext& links) {
    // The root is named after the last part of the asset's name, "ui/Shop" giving "Shop", unless
    // the description has a "name" of its own. Any earlier tree is replaced.
    m_Root = std::make_unique<Node>(name.substr(name.rfind('/') + 1));
    TreeReader(links).Read(*m_Root, description);
}

size_t Template::MemorySize() const {
    size_t size = sizeof *this;
    m_Root->Walk([&size](const Node& node) {
        size += sizeof node;
        // typeid of the dereferenced component gives its derived type, so its full size is counted
        // and not that of the base.
        for (const auto& component : node.Components())
            size += Type::Find(typeid(*component))->size;
    });
    return size;
}

}  // namespace engine
