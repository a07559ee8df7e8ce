/*
 * Plays pointer, wheel and key input into small canvases and checks who hears it. The Raycaster
 * finds the node under the pointer, and the event goes to the nearest handler at or above it;
 * Presses and Drags write down what they hear, in order. The control tests watch values, signals
 * and active nodes instead. Places are reckoned on a stage of 720 by 1280 units, with y upwards.
 */
#include "engine/canvas/controls/control.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/raycaster.h"
#include "tests/support/canvas_stage.h"

namespace engine {
namespace {

struct Presses : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    // Also empties the record, so each check sees only what came since the last one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct Drags : Presses, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

const Vec2 kMiddle{360, 640};

std::string NameAt(Vec2 point) {
    const Node* node = Raycaster::TopHit({.position = point}).node;
    return node ? node->name : "";
}

TEST(Pointer, APressGoesToTheNearestHandlerAndADragElsewhereEndsIt) {
    CanvasStage stage(R"([{name: List, Image: {}, children: [
        {name: Row, LayoutRect: {size: 100}, children: [{Image: {}}]}]}])");
    auto& list = stage["List"].Add<Drags>();
    auto& row = stage["Row"].Add<Presses>();

    stage.Press(kMiddle);
    // Three units are still no drag, so the press ends in a click. The hit is on the nameless
    // image, and Row is the nearest handler above it.
    stage.MoveTo(kMiddle + 3.0f);
    stage.Release();
    EXPECT_EQ(row.Take(), "down up click ");
    EXPECT_EQ(list.Take(), "");

    stage.Press(kMiddle);
    // At 20 units the drag begins at List, since Row handles none: Row gets its up at once and no
    // click, and List hears begin and drag from this one move.
    stage.MoveTo(kMiddle + 20.0f);
    EXPECT_EQ(row.Take(), "down up ");
    stage.MoveTo(kMiddle);
    stage.Release();
    EXPECT_EQ(row.Take(), "");
    EXPECT_EQ(list.Take(), "begin drag drag end ");

    // Without a drag handler the press stays with Row until the release; there is no click, as
    // {10, 10} lies outside Row.
    list.Destroy();
    stage.Press(kMiddle);
    stage.MoveTo({10, 10});
    stage.Release();
    EXPECT_EQ(row.Take(), "down up ") << "released outside";
}

TEST(Pointer, ThePointerHitsWhatIsOnTopAndCanBeSeenThere) {
    // Nodes later in the list lie on top. The mask shows only 50 units around a point off the
    // middle, so its image of 900 is not hit there. The last bar has its centre about 141 units
    // from the middle, along its own direction, and reaches 200, so it is hit.
    const struct {
        const char* upper;
        const char* hit;
    } cases[] = {
        {"{name: Upper, Image: {}}", "Upper"},
        {"{name: Upper, Image: {hit: false}}", "Lower"},
        {"{name: Upper, Text: {text: Hello}}", "Lower"},
        {"{name: Upper, Image: {}, scale: [0, 0, 1]}", "Lower"},
        {"{CanvasGroup: {hit: false}, children: [{name: Upper, Image: {}}]}", "Lower"},
        {"{Canvas: {overrideSorting: true, sortingOrder: -1}, Raycaster: {}, Image: {}}", "Lower"},
        {"{Mask: {}, LayoutRect: {at: 200, size: 50}, children: [{LayoutRect: {size: 900}, Image: "
         "{}}]}",
         "Lower"},
        {"{name: Upper, Image: {}, rotation: [0, 0, 45], LayoutRect: {at: 100, size: [400, 10]}}",
         "Upper"},
    };
    for (const auto& c : cases) {
        CanvasStage stage(std::string("[{name: Lower, Image: {}}, ") + c.upper + "]");
        EXPECT_EQ(NameAt(kMiddle), c.hit) << c.upper;
    }
}

TEST(Pointer, ACanvasLiftsABranchAboveItsCoverUntilItIsRemoved) {
    CanvasStage stage(R"([{name: Space, Image: {}},
        {name: Cover, Image: {}, Canvas: {overrideSorting: true, sortingOrder: 5}, Raycaster: {}}])");
    // A canvas alone changes no order; it must override sorting with a number above Cover's 5.
    auto& lift = stage["Space"].Add<Canvas>();
    EXPECT_EQ(NameAt(kMiddle), "Cover");
    lift.overrideSorting = true;
    lift.sortingOrder = 6;
    EXPECT_EQ(NameAt(kMiddle), "Space");
    lift.Destroy();
    stage.Frames();
    EXPECT_EQ(NameAt(kMiddle), "Cover");

    stage.Get<Camera>("Eye").SetEnabled(false);
    EXPECT_EQ(NameAt(kMiddle), "");
}

TEST(Pointer, TwoSystemsDeliverOnceAndOneThatStopsEndsItsPressWithoutAClick) {
    CanvasStage stage("[{name: Box, Image: {}}]");
    auto& box = stage["Box"].Add<Presses>();
    stage.Make("{name: Second, EventSystem: {}}");
    stage.Tap("Box");
    EXPECT_EQ(box.Take(), "down up click ");

    stage.Press(kMiddle);
    // A pause ends the press: up is heard although no release was posted.
    stage.host.SetPaused(true);
    stage.host.SetPaused(false);
    stage.Frames();
    EXPECT_EQ(box.Take(), "down up ");

    stage.Press(kMiddle);
    // The first system stops with the button held; the tap below is then served by Second.
    stage.Get<EventSystem>("Eye").SetEnabled(false);
    stage.Release();
    EXPECT_EQ(box.Take(), "down up ");
    stage.Tap("Box");
    EXPECT_EQ(box.Take(), "down up click ");

    struct NoMouse : InputSource {
        bool MousePresent() const override { return false; }
    };
    // The one system still enabled now reports no mouse, so taps reach nobody.
    stage.Get<InputModule>("Second").inputOverride = stage["Second"].Add<NoMouse>();
    stage.Tap("Box");
    EXPECT_EQ(box.Take(), "");
}

TEST(Controls, AButtonClicksOnlyWhenInteractableAndMayDestroyItself) {
    struct Form : Component {
        bool OnMessage(std::string_view method, std::string_view) override {
            // The button sits below this node, so it is destroyed in the course of its own click.
            GetNode().Destroy();
            return method == "Close";
        }
    };
    CanvasStage stage(
        "[{name: Form, children: [{name: Btn, Button: {send: Close, interactable: false}}]}]");
    const Ref<Form> form = stage["Form"].Add<Form>();
    int clicks = 0;
    stage.Get<Button>("Btn").onClick.Connect([&] { ++clicks; });
    stage.Tap("Btn");
    stage.Get<Button>("Btn").interactable = true;
    stage.Tap("Btn");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form);
}

TEST(Controls, ExclusiveTogglesShowOnePageAtATime) {
    CanvasStage stage(R"([
        {name: A, LayoutRect: {at: -100, size: 80}, Toggle: {on: true, exclusive: true, shows: [PageA]}},
        {name: B, LayoutRect: {at: 100, size: 80}, Toggle: {exclusive: true, shows: [PageB]}},
        {name: PageA}, {name: PageB}])");
    EXPECT_FALSE(stage["PageB"].IsActive());
    stage.Tap("B");
    // A second tap must not switch an exclusive toggle off, or no page would be left.
    stage.Tap("B");
    EXPECT_FALSE(stage["PageA"].IsActive());
    EXPECT_TRUE(stage["PageB"].IsActive());
}

TEST(Controls, ASliderFollowsThePointerWithinItsRange) {
    CanvasStage stage(R"([{name: Slider, LayoutRect: {size: [400, 40]}, Slider: {max: 8, bar: Bar},
                           children: [{name: Bar, Image: {}}]}])");
    // The slider spans x from 160 to 560, so 260 is a quarter of the way: 8 / 4 = 2.
    stage.Press({260, 640});
    EXPECT_NEAR(stage.Get<Slider>("Slider").GetValue(), 2, 0.01);
    stage.MoveTo({700, 100});
    EXPECT_EQ(stage.Get<Slider>("Slider").GetValue(), 8);
    EXPECT_EQ(stage.Get<Image>("Bar").fill, 1);
}

TEST(Controls, AnInputFieldEditsWholeCharactersAndReportsOnce) {
    CanvasStage stage(R"([{name: Field, LayoutRect: {size: 200}, InputField: {text: "1", limit: 4},
                           children: [{name: Label, Text: {}}]}])");
    std::vector<std::string> ended;
    stage.Get<InputField>("Field").onEndEdit.Connect([&](auto& text) { ended.push_back(text); });
    const auto strike = [&](Key key) {
        stage.Post(InputEvent::KeyDown(key));
        stage.Post(InputEvent::KeyUp(key));
    };

    stage.Tap("Field");
    // The limit counts characters, not bytes: the text becomes 1车ж2. Left and Backspace take ж,
    // Home and Delete take 1, and Enter reports 车2.
    stage.Post(InputEvent::Text("车ж2345"));
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Enter})
        strike(key);
    stage.Post(InputEvent::Text("ignored"));

    stage.Tap("Field");
    stage.Post(InputEvent::Text("9"));
    EXPECT_EQ(stage.Get<Text>("Label").text, "车29");
    // Escape drops the 9 and reports the old text; a press elsewhere, below, keeps the 7.
    strike(Key::Escape);

    stage.Tap("Field");
    stage.Post(InputEvent::Text("7"));
    stage.Press({5, 5});
    EXPECT_EQ(ended, (std::vector<std::string>{"车2", "车2", "车27"}));
}

struct Scrolling : testing::Test {
    // Rows of 2400 in a view of 400 leave offsets from 0 to 2000; the offset grows as the rows
    // move up.
    float Offset() const { return stage.Get<LayoutRect>("Rows").AnchoredPosition().y; }

    void Pull(float step, int frames) {
        stage.Press(kMiddle);
        for (int i = 1; i <= frames; ++i) stage.MoveTo(kMiddle + Vec2(0, step * i));
    }

    CanvasStage stage{R"([{name: View, LayoutRect: {size: 400}, ScrollView: {}, children: [
        {name: Rows, LayoutRect: {anchor: stretchTop, pivot: top, size: [0, 2400]}}]}])"};
};

TEST_F(Scrolling, FollowsTheFingerAndCoastsOnlyAfterAFling) {
    Pull(20, 10);
    EXPECT_NEAR(Offset(), 200, 0.1);
    // Half a second of rest before the release takes the speed away, so nothing coasts.
    stage.Wait(0.5);
    stage.Release();
    stage.Wait(1);
    EXPECT_NEAR(Offset(), 200, 0.5);

    Pull(20, 10);
    stage.Release();
    stage.Wait(3);
    EXPECT_GT(Offset(), 650);

    int changes = 0;
    stage.Get<ScrollView>("View").onValueChanged.Connect([&](Vec2) { ++changes; });
    stage.Wait(1);
    EXPECT_EQ(changes, 0);
    // Vertically 1 is the top and 0 the end: (1 - 0.25) * 2000 = 1500.
    stage.Get<ScrollView>("View").SetNormalizedPosition({0, 0.25f});
    stage.Wait(1);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(Offset(), 1500, 0.1);
}

TEST_F(Scrolling, GivesWayPastItsEndAndSpringsBack) {
    // The finger goes 300 down, past the start; the rows follow by less than 200.
    Pull(-30, 10);
    EXPECT_LT(Offset(), -50);
    EXPECT_GT(Offset(), -200);
    stage.Release();
    stage.Wait(1.5);
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(Scrolling, TheWheelGlidesByItsStepAndStopsAtTheEnd) {
    stage.MoveTo(kMiddle);
    stage.Post(InputEvent::Wheel({0, -2}));
    stage.Wait(2);
    // Two notches make 320, so one is 160; a hundred would make 16,000 and stop at 2000.
    EXPECT_NEAR(Offset(), 320, 2);
    stage.Post(InputEvent::Wheel({0, -100}));
    stage.Wait(3);
    EXPECT_NEAR(Offset(), 2000, 2);
}

TEST_F(Scrolling, APressStopsAFling) {
    Pull(20, 10);
    stage.Release();
    stage.Press(kMiddle);
    const float caught = Offset();
    stage.Wait(1);
    EXPECT_EQ(Offset(), caught);
}

}  // namespace
}  // namespace engine
