#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/controls/scroll_view.h"

/// A cell of a VerticalScrollMove. It shows one item after another as the list scrolls.
class ItemCell : public engine::Object {
public:
    virtual void Init(engine::Node& go) { _go = go; }
    virtual void updateItem(int index) { CurIndex = index; }

    engine::Node& cellObject() const { return *_go; }
    engine::Transform& transform() const { return _go->transform; }
    engine::LayoutRect& rectTransform() const { return engine::LayoutRect::Of(*_go); }

    int CurIndex = 0;

private:
    engine::Ref<engine::Node> _go;
};

/// A vertical list with only as many rows as fit its view, and one more. A row that scrolls out at
/// one end comes back at the other, with new items. Anchor the cell to the top of the content.
class VerticalScrollMove final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<VerticalScrollMove>& type);

    /// Sets the list up, once, for `num` items. A last row that is not full is left out.
    template <std::derived_from<ItemCell> T>
    void InitListData(int num) {
        InitListData(num, MakeCell<T>);
    }

    /// Tells every cell again which item it shows.
    void Refresh();

    /// Scrolls until that row is at the top.
    void setPosition(float distance, bool isAnimation);

    bool IsDraging() const { return isDraging; }
    void OnBeginDrag(const engine::PointerEvent&) override { isDraging = true; }
    void OnEndDrag(const engine::PointerEvent&) override { isDraging = false; }

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::LayoutRect> gridRect;  ///< The content.
    engine::Ref<engine::LayoutRect> cellTemplate;
    engine::Vec2 spacing{};
    int colCount = 1;
    int itemYCount = 10;  ///< Rows of items.
    /// It builds itself of plain cells when it starts, for a view `scrollRectHeight` high.
    bool isEditor = true;
    float scrollRectHeight = 0;

private:
    using CellMaker = std::unique_ptr<ItemCell> (*)();
    using Row = std::vector<std::unique_ptr<ItemCell>>;

    /// The rows, as a ring.
    struct LoopList {
        int maxCount() const { return static_cast<int>(allItemList.size()); }
        Row& FromTop(int row) { return allItemList[(curIndex + row) % maxCount()]; }

        std::vector<Row> allItemList;
        int curIndex = 0;  ///< Of the top row.
    };

    template <class T>
    static std::unique_ptr<ItemCell> MakeCell() {
        return std::make_unique<T>();
    }

    void OnStart() override;

    void InitListData(int num, CellMaker makeCell);
    void FollowView();
    void initScrollview(CellMaker makeCell);
    void InitPrefabList(int needYCount, CellMaker makeCell);
    void PlaceRow(const Row& row, int dataRow) const;
    void OnScrollValueChanged(engine::Vec2);
    void updateListviewPos(bool isMoveUp);

    float itemHeight = 0, itemWidth = 0;  ///< With the spacing.
    int upIndex = 0, botomIndex = 0;      ///< The rows of items that the top and bottom row show.
    LoopList loopPrefabList;
    bool isDraging = false;
};
