/*
 * Scrolls a long list with a few recycled rows. InitListData measures the view, then builds and
 * places the rows. After that, each scroll event compares the row at the top of the view with
 * upIndex and moves rows from one end to the other until they match or the list ends. upIndex,
 * botomIndex and the ring's curIndex must change together, as they do in updateListviewPos.
 */
#include "game/legacy/pages/lists/vertical_scroll_move.h"

#include "engine/animation/tween.h"

using namespace engine;

ENGINE_TYPE(VerticalScrollMove, Component, scrollRect, gridRect, cellTemplate, spacing, colCount,
            itemYCount, isEditor, scrollRectHeight);

void VerticalScrollMove::OnStart() {
    if (!isEditor) return;
    initScrollview(MakeCell<ItemCell>);
    FollowView();
}

void VerticalScrollMove::InitListData(int num, CellMaker makeCell) {
    // Keeps OnStart, if it runs later, from building the list again with plain cells.
    isEditor = false;
    itemYCount = colCount == 0 ? 0 : num / colCount;
    // Comes first, since initScrollview works out the number of rows from the height measured
    // here.
    FollowView();
    initScrollview(makeCell);
}

void VerticalScrollMove::FollowView() {
    scrollRectHeight = scrollRect->GetRect().Size().y;
    scrollRect->onValueChanged.Clear();
    scrollRect->onValueChanged.Connect(this, &VerticalScrollMove::OnScrollValueChanged);
}

void VerticalScrollMove::initScrollview(CellMaker makeCell) {
    itemWidth = cellTemplate->Size().x + spacing.x;
    itemHeight = cellTemplate->Size().y + spacing.y;
    gridRect->SetHeight(itemHeight * static_cast<float>(itemYCount));
    // A view 450 high with rows of 100 gets ceil(4.5) + 1 = 6 rows. The extra one fills the view
    // while the top row is partly scrolled out.
    InitPrefabList(static_cast<int>(std::ceil(scrollRectHeight / itemHeight)) + 1, makeCell);
}

void VerticalScrollMove::InitPrefabList(int needYCount, CellMaker makeCell) {
    loopPrefabList = {};
    for (int r = 0; r < needYCount; ++r) {
        Row& row = loopPrefabList.allItemList.emplace_back();
        for (int c = 0; c < colCount; ++c)
            row.emplace_back(makeCell())
                ->Init(cellTemplate->GetNode().Instantiate(&gridRect->GetNode()));
        PlaceRow(row, r);
    }
    botomIndex = needYCount - 1;
    cellTemplate->GetNode().SetActive(false);
}

void VerticalScrollMove::PlaceRow(const Row& row, int dataRow) const {
    const float y = -itemHeight * (static_cast<float>(dataRow) + 0.5f);
    for (int c = 0; c < std::ssize(row); ++c) {
        const float x = row.size() == 1 ? 0 : itemWidth * static_cast<float>(c - 1);
        row[c]->rectTransform().SetAnchoredPosition({x, y});
        row[c]->updateItem(c + colCount * dataRow);
    }
}

void VerticalScrollMove::OnScrollValueChanged(Vec2) {
    // An offset of 250 with rows of 100 gives row 2. One event can cross several rows, hence the
    // loops; their second conditions stop them at the ends, even when this is negative.
    const int topInView = static_cast<int>(std::floor(gridRect->AnchoredPosition().y / itemHeight));
    while (upIndex < topInView && botomIndex < itemYCount - 1) updateListviewPos(true);
    while (upIndex > topInView && upIndex > 0) updateListviewPos(false);
}

void VerticalScrollMove::updateListviewPos(bool isMoveUp) {
    const int step = isMoveUp ? 1 : -1;
    upIndex += step;
    botomIndex += step;
    LoopList& ring = loopPrefabList;
    // Adding maxCount keeps the sum from going negative: 0 + 6 - 1 gives 5. After a step up from
    // 0, curIndex is 1 and FromTop(5) is slot 0, the old top row, which is placed anew at the
    // bottom.
    ring.curIndex = (ring.curIndex + ring.maxCount() + step) % ring.maxCount();
    if (isMoveUp)
        PlaceRow(ring.FromTop(ring.maxCount() - 1), botomIndex);
    else
        PlaceRow(ring.FromTop(0), upIndex);
}

void VerticalScrollMove::Refresh() {
    for (int i = 0; i < loopPrefabList.maxCount(); ++i)
        PlaceRow(loopPrefabList.FromTop(i), upIndex + i);
}

void VerticalScrollMove::setPosition(float distance, bool isAnimation) {
    const Vec2 from = gridRect->AnchoredPosition();
    Tween::Between(*this, from, Vec2(from.x, itemHeight * distance), isAnimation ? 0.3f : 0.01f,
                   [this](Vec2 position) { gridRect->SetAnchoredPosition(position); });
}
