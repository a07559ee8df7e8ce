#pragma once

#include "engine/canvas/layout/layout_rect.h"
#include "engine/render/quad_mesh.h"

namespace engine {

/// Something that a canvas paints in a node's rectangle, and that the pointer may hit there.
/// On a node without a LayoutRect it fills the parent.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    LayoutRect& GetRect() const { return m_Rect ? *m_Rect : LayoutRect::Of(GetNode()); }

    /// Its quads in the node's space. They are built again only after something has changed.
    virtual const QuadMesh& Quads() = 0;

    /// What the quads are multiplied by.
    virtual Color Tint() const { return color; }

    Color color;
    bool hit = true;  ///< Whether it takes the pointer, and so keeps it from what lies below.

protected:
    void OnCreate() override { m_Rect = LayoutRect::Of(GetNode()); }

    QuadMesh m_Quads;

private:
    Ref<LayoutRect> m_Rect;
};

/// Takes the pointer and shows nothing.
class HitArea final : public Graphic {
public:
    /// Gives the node one unless something on it takes the pointer already.
    static void Ensure(Node& node);

    const QuadMesh& Quads() override { return m_Quads; }
};

}  // namespace engine
