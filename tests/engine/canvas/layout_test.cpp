/*
 * Builds small canvases and compares where their nodes end up on the screen, with y upwards, with
 * rectangles worked out by hand. The stage is 720 by 1280 units, one to a pixel until a test
 * changes Screen. Changes to the screen, or to what a line or grid layout arranges, are checked
 * after Frames() has run.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/base/screen.h"
#include "engine/canvas/graphics/text.h"
#include "tests/support/canvas_stage.h"

namespace engine {
namespace {

TEST(LayoutRect, HoldsToItsAnchorOnAnyScreen) {
    // On the slim screen a unit is 360 / 720 = half a pixel: the first box, 100 by 40 units,
    // becomes 50 by 20 pixels around the middle (180, 400). An inset of four numbers goes left,
    // bottom, right, top: 720 - 30 = 690 and 1280 - 40 = 1240.
    const struct {
        const char* rect;
        Rect onReference, onSlim;  // The slim screen is 360 by 800: 720 by 1600 units.
    } cases[] = {
        {"{size: [100, 40]}", {{310, 620}, {410, 660}}, {{155, 390}, {205, 410}}},
        {"{anchor: bottom, at: [0, 80], size: 120}",
         {{300, 20}, {420, 140}},
         {{150, 10}, {210, 70}}},
        {"{anchor: stretchTop, pivot: top, size: [0, 100], inset: 20}",
         {{20, 1180}, {700, 1280}},
         {{10, 750}, {350, 800}}},
        {"{anchor: stretch, inset: [10, 20, 30, 40]}",
         {{10, 20}, {690, 1240}},
         {{5, 10}, {345, 780}}},
        {"{anchor: [0, 0, 0.5, 0.25]}", {{0, 0}, {360, 320}}, {{0, 0}, {180, 200}}},
    };
    for (const auto& c : cases) {
        CanvasStage stage(std::string("[{children: [{name: Box, LayoutRect: ") + c.rect + "}]}]");
        EXPECT_EQ(stage.OnScreen("Box"), c.onReference) << c.rect;
        Screen::width = 360;
        Screen::height = 800;
        stage.Frames();
        EXPECT_EQ(stage.OnScreen("Box"), c.onSlim) << c.rect;
    }
}

TEST(LayoutRect, AnchoredLocalAndWorldPositionAreOnePlace) {
    CanvasStage stage(R"([{name: Panel, LayoutRect: {size: 400},
                           children: [{name: Box, LayoutRect: {anchor: topRight, size: 20}}]}])");
    auto& box = stage.Get<LayoutRect>("Box");

    box.SetAnchoredPosition({-50, -10});
    // The panel's top right corner lies at (200, 200) from its middle, so (-50, -10) from there is
    // (150, 190) locally.
    EXPECT_EQ(box.GetTransform().LocalPosition(), Vec3(150, 190, 0));
    box.GetTransform().SetLocalPosition({0, 20, -1});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-200, -180));
    box.GetTransform().SetPosition(stage.Get<Camera>("Eye").ScreenToWorld({400, 700, 10}));
    EXPECT_EQ(glm::round(box.AnchoredPosition()), Vec2(-160, -140));

    // Moved by hand or copied, it still follows its anchor.
    box.GetNode().Instantiate(&stage["Panel"]).name = "Copy";
    stage.Get<LayoutRect>("Panel").SetSize({600, 400});
    // The corner moves out to x = 300 from the panel's middle: 360 + 300 - 160 = 500. The height
    // is as before: 640 + 200 - 140 = 700.
    EXPECT_EQ(stage.OnScreen("Box").Center(), Vec2(500, 700));
    EXPECT_EQ(stage.OnScreen("Copy"), stage.OnScreen("Box"));
}

TEST(LayoutRect, ANewParentKeepsItsPlaceInTheWorldOrAtItsAnchor) {
    CanvasStage stage(R"([{name: Panel, LayoutRect: {size: 400}},
                          {name: Box, LayoutRect: {anchor: top, at: [0, -40], size: 20}}])");
    stage["Box"].SetParent(&stage["Panel"], Node::Keep::World);
    EXPECT_EQ(stage.OnScreen("Box").Center(), Vec2(360, 1240));
    stage["Box"].SetParent(&stage["Root"], Node::Keep::World);
    // Only its place relative to its anchor is kept: 40 below the panel's top edge, 640 + 200 - 40
    // = 800.
    stage["Box"].SetParent(&stage["Panel"], Node::Keep::Local);
    EXPECT_EQ(stage.OnScreen("Box").Center(), Vec2(360, 800));
}

TEST(LayoutRect, AFormMadeElsewhereFillsTheCanvasItIsMovedTo) {
    for (const std::string root : {"", "Canvas: {}, LayoutRect: {anchor: stretch}, "}) {
        CanvasStage stage;
        Node& form = stage.Make("{" + root + "children: [{name: Backdrop, Image: {}}]}");
        // The form goes through a frame without the stage's canvas first, and the size it had
        // there must not last once it moves.
        stage.Frames();
        form.SetParent(&stage["Root"]);
        form.transform.SetLocalScale(Vec3(1));
        form.transform.SetLocalPosition({});
        EXPECT_EQ(stage.OnScreen("Backdrop"), (Rect{{0, 0}, {720, 1280}})) << root;
    }
}

TEST(Layout, AColumnGrowsWithItsActiveChildrenAndFollowsTheirOrder) {
    CanvasStage stage(R"([{name: List, LayoutRect: {anchor: stretchTop, pivot: top},
        LineLayout: {vertical: true, spacing: 10, padding: 20, fit: true}, children: [
          {name: A, LayoutRect: {size: [200, 100]}},
          {name: Off, active: false, LayoutRect: {size: 500}},
          {name: B, LayoutRect: {anchor: stretchTop, size: [0, 50], inset: 30}}]}])");
    // The height is 20 + 100 + 10 + 50 + 20 = 200; the inactive Off takes neither room nor
    // spacing.
    EXPECT_EQ(stage.OnScreen("List"), (Rect{{0, 1080}, {720, 1280}}));
    EXPECT_EQ(stage.OnScreen("A"), (Rect{{260, 1160}, {460, 1260}}));
    EXPECT_EQ(stage.OnScreen("B"), (Rect{{30, 1100}, {690, 1150}}));

    // B comes first now and takes 1210 to 1260; after the spacing A begins at 1200.
    stage["B"].MoveToBack();
    stage.Get<LayoutRect>("A").SetHeight(200);
    stage.Frames();
    EXPECT_EQ(stage.OnScreen("A"), (Rect{{260, 1000}, {460, 1200}}));

    // It does no work while its own children stay as they are.
    stage["A"].transform.SetLocalPosition({7, 7, 0});
    // A new run would put A back in its column, so its odd place shows that none took place.
    Node::Create("Unrelated");
    stage.Frames(2);
    EXPECT_EQ(stage["A"].transform.LocalPosition(), Vec3(7, 7, 0));
}

TEST(Layout, AGridWrapsAtItsWidthOrGrowsSideways) {
    CanvasStage stage(
        R"([{name: Grid, LayoutRect: {anchor: topLeft, pivot: topLeft, size: [230, 0]},
        GridLayout: {cell: [100, 50], spacing: 10, fit: true, align: topLeft},
        children: [{Image: {}}, {Image: {}}, {name: Third, Image: {}}]}])");
    // Two cells need 210 of the 230 and a third would need 320, so it starts the second row, 50 +
    // 10 below the first.
    EXPECT_EQ(stage.OnScreen("Third"), (Rect{{0, 1170}, {100, 1220}}));
    EXPECT_EQ(stage.Get<LayoutRect>("Grid").Size(), Vec2(230, 110));

    auto& grid = stage.Get<GridLayout>("Grid");
    grid.rows = 1;
    grid.OnFieldsChanged();
    stage.Frames();
    EXPECT_EQ(stage.OnScreen("Third"), (Rect{{220, 1230}, {320, 1280}}));
    EXPECT_EQ(stage.Get<LayoutRect>("Grid").Size().x, 320);
}

TEST(Layout, ARowStaysCentredInTheFrameInWhichItsTextChanges) {
    CanvasStage stage(R"([{LineLayout: {spacing: 8}, children: [
        {name: Icon, LayoutRect: {size: 40}},
        {name: Price, LayoutRect: {size: 40}, Text: {text: "5", fit: width}}]}])");
    const float shortLeft = stage.OnScreen("Icon").min.x;
    stage.Get<Text>("Price").text = "123.45K";
    // Text width, row and centring must all settle in this one call; equal margins left and right
    // show it.
    stage.Frames();
    EXPECT_LT(stage.OnScreen("Icon").min.x, shortLeft - 30);
    EXPECT_NEAR(stage.OnScreen("Icon").min.x, 720 - stage.OnScreen("Price").max.x, 1);
}

}  // namespace
}  // namespace engine
