#pragma once

#include <span>
#include <vector>

#include "engine/canvas/layout/layout_rect.h"

namespace engine {

/// A component that sizes its own rectangle by what it holds.
class SelfSizing {
public:
    /// Does now what would be done after this frame's updates, and nothing if nothing changed.
    virtual void UpdateLayout() = 0;

    /// Layouts run after the late updates of the game, and scroll views after those.
    static constexpr int kExecutionOrder = 1000;

protected:
    ~SelfSizing() = default;
};

/// Places the active children that have a LayoutRect, in their order. It works only when they or
/// their sizes change: after changing a member, call OnFieldsChanged.
class Layout : public Component, public SelfSizing {
public:
    static void Describe(TypeBuilder<Layout>& type);

    void UpdateLayout() override;
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnFieldsChanged() override { m_Revision.reset(); }

    Vec2 spacing{};
    Vec4 padding{};    ///< Left, bottom, right, top.
    Alignment align;   ///< Of the children as a block, where there is room to spare.
    bool fit = false;  ///< Grows and shrinks with its children, as the content of a list does.

protected:
    using Items = std::span<const Ref<LayoutRect>>;

    virtual void Arrange(Items items) = 0;

    /// The room inside the padding.
    Rect Room() const;

    /// Where a block of that size goes. With `fit`, first takes the block's size along `axis`.
    Rect MakeRoom(Vec2 block, int axis);

private:
    void OnCreate() override { m_Rect = LayoutRect::Of(GetNode()); }
    void OnLateUpdate() override { UpdateLayout(); }
    void FindItems();

    Ref<LayoutRect> m_Rect;
    std::vector<Ref<LayoutRect>> m_Items;
    std::vector<SelfSizing*> m_SelfSizingItems;
    uint64_t m_Structure = 0;
    std::optional<uint32_t> m_Revision;  ///< Of the rectangle, when it was last arranged.
};

/// A row from the left, or a column from the top, of children that keep their own sizes.
class LineLayout final : public Layout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    bool vertical = false;

private:
    void Arrange(Items items) override;
};

/// Rows from the top left, of children that all get the same size.
class GridLayout final : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 cell{100};
    int columns = 0;  ///< With neither this nor `rows`, as many as there is room for.
    int rows = 0;     ///< When set, the grid grows sideways: 1 makes a carousel.

private:
    void Arrange(Items items) override;
    int ColumnCount(int itemCount) const;
};

}  // namespace engine
