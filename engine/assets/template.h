#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// A stored node tree. Its own nodes are in no scene and its components never run, but their
/// fields can be read.
class Template : public Asset {
public:
    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override;

    /// Builds the tree from its description (see docs/content.md).
    void Read(const Value& description, ReadContext& links);

    const Node& Root() const { return *m_Root; }

    /// See Node::Instantiate.
    Node& Instantiate(Node* parent = nullptr) const { return m_Root->Instantiate(parent); }
    Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const {
        return m_Root->Instantiate(position, rotation, parent);
    }

private:
    std::unique_ptr<Node> m_Root = std::make_unique<Node>("");
};

/// A stored scene: the children of its root become the scene's top nodes.
class SceneAsset final : public Template {};

}  // namespace engine
