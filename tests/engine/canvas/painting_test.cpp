/*
 * Paints canvases offscreen and judges the pixels, then counts what a large interface costs. The
 * scenes use pure red, with black for what might cover it, so RedPart can reduce a captured
 * picture to one box and the share of it that is red. The last test looks at batches and heap use
 * instead.
 */
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "engine/host/offscreen_display.h"
#include "engine/render/frame_composer.h"
#include "tests/support/canvas_stage.h"
#include "tools/bench/allocations.h"

namespace engine {
namespace {

/// The part of the screen that is more red than not, and how much of that box is.
struct RedPart {
    explicit RedPart(const ImageData& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Picture rows run from the top and screen y from the bottom, hence the turned
                // row. Only the red channel is read, so white would count as well.
                if (picture.At(x, picture.height - 1 - y).r < 140) continue;
                box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
                ++count;
            }
        }
        share = count / (box.Size().x * box.Size().y);
    }

    // Inside out at first, so the first red pixel sets both corners; with none, share is 0.
    Rect box{Vec2(1e9f), Vec2(0)};
    float share = 0;
};

TEST(Painting, FillsMasksAndOrdersLeaveTheRightPart) {
    CanvasStage stage;
    OffscreenDisplay display;
    const std::string square = "LayoutRect: {size: 200}, Image: {color: '#f00'";
    // A fill of 0.25 leaves 50 of 200 units. An eighth of a turn cuts a triangle, half of its 100
    // by 100 box. The two masks together leave 20 by 40. In the last case the group's alpha must
    // reach the nested canvas, or its black would hide the red.
    const struct {
        std::string node;
        Rect box;
        float share = 1;
    } cases[] = {
        {square + ", fill: 0.25}", {{260, 540}, {310, 740}}},
        {square + ", fill: 0.25, fillFrom: top}", {{260, 690}, {460, 740}}},
        {square + ", fill: 0.125, fillFrom: clock}", {{360, 640}, {460, 740}}, 0.5f},
        {square + ", fill: 0.75, fillFrom: clock}", {{260, 540}, {460, 740}}, 0.75f},
        {"Mask: {}, LayoutRect: {size: [900, 40]}, children: [{Mask: {}, LayoutRect: {size: [20, "
         "900]},"
         "children: [{rotation: [0, 0, 30], " +
             square + "}}]}]",
         {{350, 620}, {370, 660}}},
        {"children: [{Canvas: {overrideSorting: true, sortingOrder: 1}, " + square +
             "}}, {Image: {color: '#000'}}]",
         {{260, 540}, {460, 740}}},
        {square + "}, children: [{CanvasGroup: {alpha: 0.1}, children: [{Image: {color: '#000'},"
                  "Canvas: {overrideSorting: true, sortingOrder: 1}}]}]",
         {{260, 540}, {460, 740}}},
    };
    for (const auto& c : cases) {
        Node& node = stage.Make("{" + c.node + "}", &stage["Root"]);
        const RedPart red(display.Capture());
        EXPECT_LE(glm::distance(red.box.min, c.box.min) + glm::distance(red.box.max, c.box.max), 2)
            << c.node;
        EXPECT_NEAR(red.share, c.share, 0.02) << c.node;
        // Hidden again, or it would be in the next case's picture.
        node.SetActive(false);
    }
}

TEST(Painting, AButtonSinksWhilePressedWithoutMovingItsNode) {
    CanvasStage stage("[{name: Btn, LayoutRect: {size: 200}, Image: {color: '#f00'}, Button: {}}]");
    OffscreenDisplay display;
    const Rect atRest = stage.OnScreen("Btn");

    stage.Press(atRest.Center());
    stage.Wait(0.2);
    const Rect sunk = RedPart(display.Capture()).box;
    EXPECT_LT(sunk.Size().x, 195);
    EXPECT_LT(sunk.Center().y, 638);
    EXPECT_EQ(stage.OnScreen("Btn"), atRest);

    stage.Release();
    stage.Wait(0.5);
    EXPECT_EQ(RedPart(display.Capture()).box, atRest);
}

TEST(Painting, AFullInterfaceTakesFewCallsAndAllocatesNothingWhileItsNumbersRun) {
    CanvasStage stage(
        "[{Image: {sprite: ui/background}}, {ScrollView: {}, children: [{name: Grid, GridLayout: "
        "{cell: [140, 62], spacing: 2}}]}]");
    for (int i = 0; i < 100; ++i) {
        stage.Make(R"({Image: {sprite: ui/button_blue}, Button: {}, children: [
            {LayoutRect: {anchor: left, at: [24, 0], size: 36}, Image: {sprite: ui/coin}},
            {name: Price, LayoutRect: {anchor: stretch, inset: 8},
             Text: {text: "0123456789 车", outline: "#000", shadow: "#000"}},
            {LayoutRect: {anchor: topRight, at: -14, size: 24}, Image: {sprite: ui/red_dot}}]})",
                   &stage["Grid"]);
    }
    auto& price = stage.Get<Text>("Price");
    FrameComposer composer;
    const auto frame = [&](int number) {
        price.text = std::to_string(number);
        stage.Frames();
        return composer.Compose().batches.size();
    };
    stage.Frames();
    composer.Compose();
    // A hundred buttons with four graphics each must fit into ten batches. This frame also runs
    // before the counter starts, so buffers made at first use are not counted.
    EXPECT_LE(frame(1000), 10u);

    const bench::AllocationCounter allocations;
    // These numbers have four digits like 1000, and all ten digits were in the first text, so no
    // new glyph or longer text is called for.
    for (int number = 1001; number < 1010; ++number) frame(number);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace engine
