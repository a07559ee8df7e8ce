#pragma once

#include <vector>

#include "engine/canvas/controls/scroll_view.h"

/// Makes the scroll view on its node snap to evenly spaced pages. They are the active children of
/// `UIGrid`, but for the first and the last, which are spacers.
class UICenterOnChild final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<UICenterOnChild>& type);

    void InitPageArray();

    void ToLeft() { SetCurrentPageIndex(currentPage - 1); }
    void ToRight() { SetCurrentPageIndex(currentPage + 1); }
    int GetCurrentPageIndex() const { return currentPage; }
    /// A page that there is not is ignored.
    void SetCurrentPageIndex(int index);
    int GetTotalPages() const { return pageCount; }
    /// Null without pages.
    engine::Node* GetCenterChild() const;

    void OnBeginDrag(const engine::PointerEvent&) override { isDrag = true; }
    void OnEndDrag(const engine::PointerEvent&) override;

    float scrollSpeed = 8;
    engine::Ref<engine::Node> UIGrid;
    engine::Delegate<> startCallback;    ///< Once the pages are counted.
    engine::Delegate<> dragEndCallback;  ///< Once a drag has chosen its page.

private:
    void OnCreate() override { scrollRect = GetNode().Get<engine::ScrollView>(); }
    void OnStart() override;
    void OnUpdate() override;

    int Axis() const { return scrollRect->horizontal ? 0 : 1; }

    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<float> pageArray;  ///< The normalized position of each page.
    float targetPagePosition = 0;
    bool isDrag = false;
    int pageCount = 0;
    int currentPage = 0;
    std::vector<engine::Ref<engine::Node>> items;
};
