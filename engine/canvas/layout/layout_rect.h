#pragma once

#include <optional>

#include "engine/render/alignment.h"
#include "engine/scene/node.h"

namespace engine {

/// The part of its parent that a rectangle holds on to, as fractions of the parent: a point, or a
/// span that it stretches with. Stored as `[x, y]`, as `[left, bottom, right, top]`, as the name
/// of an Alignment, or as stretch, stretchX, stretchY, stretchTop, stretchBottom, stretchLeft or
/// stretchRight.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor Whole() { return {Vec2(0), Vec2(1)}; }
};

ENGINE_DECLARE_CODEC(Anchor, Custom);

/// Gives a node of the interface a rectangle within its parent's. The node's origin is the
/// rectangle's pivot, so its anchored, local and world position are three views of one place: set
/// any, and the others follow. Every change holds at once, for the children too.
///
/// A node without one passes its parent's rectangle on to its children.
class LayoutRect final : public Component {
public:
    static void Describe(TypeBuilder<LayoutRect>& type);

    /// The node's own, or a new one that fills the parent.
    static LayoutRect& Of(Node& node);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// What the size adds to the anchor's span: the size itself, unless it stretches.
    Vec2 ExtraSize() const { return m_ExtraSize; }
    void SetExtraSize(Vec2 size);

    /// Both keep the anchored position and the extra size.
    const Anchor& GetAnchor() const { return m_Anchor; }
    void SetAnchor(const Anchor& anchor);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);

    /// Makes it cover its parent exactly.
    void Stretch();

    /// In the node's own space.
    Rect Bounds() const { return {-Size() * Pivot(), Size() * (1.0f - Pivot())}; }

    /// Moves the node so that the bottom left corner lies at a point of its parent's space.
    void MoveCornerTo(Vec2 point);

    /// Where a ray meets the rectangle's plane, in the node's own space. Nothing when it runs
    /// alongside, or the node is scaled to nothing.
    std::optional<Vec2> Intersect(const Ray& ray) const;
    bool Contains(const Ray& ray) const;

    /// Moves on whenever its size, or that of one of its children, changes.
    uint32_t Revision() const { return m_Revision; }

    /// For the outermost canvas, whose size is the screen's. Nothing hands the size back.
    void Impose(std::optional<Vec2> size);

    void OnFieldsChanged() override { Place(); }

private:
    void OnCreate() override { Place(); }
    void OnParentChanged(bool keptWorldPlacement) override;

    /// How far someone has moved the node since it was last placed.
    Vec2 Drift() const;
    LayoutRect* Outer() const;
    Rect AnchorBox(const LayoutRect* outer) const;
    void Place();
    static void PlaceAll(Node& node);

    Anchor m_Anchor;
    Alignment m_Pivot;
    Vec2 m_At{};
    Vec2 m_ExtraSize{};
    Vec4 m_Inset{};     ///< Left, bottom, right, top: taken off the anchor where that stretches.
    Vec2 m_PlacedAt{};  ///< The local position that m_At stands for.

    std::optional<Vec2> m_Size;  ///< Nothing until it was first placed.
    std::optional<Vec2> m_ImposedSize;
    uint32_t m_Revision = 0;
};

}  // namespace engine
