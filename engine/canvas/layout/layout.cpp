/*
 * Arranges child rectangles in a line or a grid, and does so again only when something moved the
 * revision of the layout's own rectangle or reset the stored one. An update finds the children,
 * lets those that size themselves settle, and then has Arrange measure the block, get its place
 * from MakeRoom and move each child there.
 */
#include "engine/canvas/layout/layout.h"

namespace engine {

ENGINE_TYPE(Layout, Component, spacing, padding, align, fit);
ENGINE_TYPE(LineLayout, Layout, vertical);
ENGINE_TYPE(GridLayout, Layout, cell, columns, rows);

void Layout::UpdateLayout() {
    if (!IsRunning()) return;
    if (std::exchange(m_Structure, Node::StructureVersion()) != Node::StructureVersion())
        FindItems();

    for (SelfSizing* item : m_SelfSizingItems) item->UpdateLayout();
    if (m_Revision == m_Rect->Revision()) return;
    Arrange(m_Items);
    // Stored after Arrange, whose own resizing moves the revision and would otherwise count as a
    // new change.
    m_Revision = m_Rect->Revision();
    // Arrange may have given these children a new size. If one answers by resizing itself, the
    // revision moves past the stored one and the next update arranges again.
    for (SelfSizing* item : m_SelfSizingItems) item->UpdateLayout();
}

void Layout::FindItems() {
    m_SelfSizingItems.clear();
    size_t count = 0;
    for (const auto& child : GetNode().Children()) {
        auto* rect =
            child->IsActive() && !child->IsDestroyed() ? child->Get<LayoutRect>() : nullptr;
        if (!rect) continue;
        if (auto* selfSizing = child->Get<SelfSizing>()) m_SelfSizingItems.push_back(selfSizing);
        if (count == m_Items.size()) m_Items.emplace_back();
        // Slots are compared in order, so swapping two children is noticed even though their
        // number stays the same.
        if (std::exchange(m_Items[count++], rect) != rect) m_Revision.reset();
    }
    if (count != m_Items.size()) m_Revision.reset();
    m_Items.resize(count);
}

Rect Layout::Room() const {
    const Rect bounds = m_Rect->Bounds();
    return {bounds.min + Vec2(padding.x, padding.y), bounds.max - Vec2(padding.z, padding.w)};
}

Rect Layout::MakeRoom(Vec2 block, int axis) {
    if (fit) {
        Vec2 size = m_Rect->Size();
        // Axis 0 takes left and right, axis 1 bottom and top: a block 300 wide with paddings of 10
        // and 20 makes the rectangle 330 wide.
        size[axis] = block[axis] + padding[axis] + padding[axis + 2];
        m_Rect->SetSize(size);
    }
    const Rect room = Room();
    const Vec2 corner = room.min + (room.Size() - block) * Vec2(align);
    return {corner, corner + block};
}

void LineLayout::Arrange(Items items) {
    const int along = vertical ? 1 : 0, across = 1 - along;
    Vec2 block{};
    for (const auto& item : items) {
        block[along] += item->Size()[along] + (&item == items.data() ? 0 : spacing[along]);
        block[across] = std::max(block[across], item->Size()[across]);
    }

    const Rect place = MakeRoom(block, along);
    float passed = 0;
    for (const auto& item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = place.min + (block - size) * Vec2(align);
        // Y grows upwards, so a column starts at the top: from 100, heights 20 and 30 with spacing
        // 5 put the corners at 80 and 45.
        corner[along] = vertical ? place.max.y - passed - size.y : place.min.x + passed;
        item->MoveCornerTo(corner);
        passed += size[along] + spacing[along];
    }
}

int GridLayout::ColumnCount(int itemCount) const {
    // Rounds up, and wins over `columns`: 7 items in 3 rows need 3 columns.
    if (rows > 0) return (itemCount + rows - 1) / rows;
    if (columns > 0) return columns;
    constexpr float kSlack = 0.01f;
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing that
    // third column.
    return static_cast<int>((Room().Size().x + spacing.x + kSlack) /
                            std::max(cell.x + spacing.x, 1.0f));
}

void GridLayout::Arrange(Items items) {
    const int count = static_cast<int>(items.size());
    const int across = std::max(ColumnCount(count), 1);
    const Vec2 pitch = cell + spacing;
    const Vec2 cells(std::min(across, count), (count + across - 1) / across);
    // Without items the product is zero and taking off the spacing would go negative, hence the
    // lower bound.
    const Rect place = MakeRoom(glm::max(cells * pitch - spacing, Vec2(0)), rows > 0 ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % across, i / across) * pitch;
        items[i]->SetSize(cell);
        items[i]->MoveCornerTo({place.min.x + offset.x, place.max.y - offset.y - cell.y});
    }
}

}  // namespace engine
