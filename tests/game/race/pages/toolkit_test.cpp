/*
 * Drives PageMgr, UIRoot and TouchTool on a bare stage, with small pages that write down their own
 * calls. Pages are shown and closed by type or by name, and stage.Wait() lets animations, delays
 * and time-outs run. PageMgr is used through static functions, so a test begins by building a new
 * Stage. The checks cover the order of calls, the way back through page nodes, late loading and
 * which layer the pointer reaches.
 */
#include "engine/canvas/events/raycaster.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/touch_tool.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "tests/support/canvas_stage.h"

using namespace engine;

namespace {

// Serial has no use inside the class; it makes distinct types out of the same code, and PageMgr
// finds a page by its type. The prefab is a real one, so loading takes the normal way.
template <int Serial, UIType Type = UIType::Fixed, UIMode Mode = UIMode::DoNothing>
struct Page final : UIPage {
    Page() : UIPage(Type, Mode) {
        alphaBackground = UIAlphaBackground::DoAlpha;
        uiPath = "UIPrefab/UIGetMoney";
    }
    void OnLoad(Node&) override { calls += "load "; }
    void Refresh() override { calls += m_data.has_value() ? "data " : "refresh "; }

    std::string calls;
};

using Plain = Page<0>;
using Popping = Page<0, UIType::PopUp, UIMode::DoScale>;
template <int Serial>
using Stacked = Page<Serial, UIType::Normal, UIMode::DoScale>;

template <class T>
bool IsOpen() {
    // A page that was never shown is not found, and the null check then makes the answer false.
    return PageMgr::Find<T>() && PageMgr::Find<T>()->isActive();
}

TEST(Pages, LoadOnceAndRefreshOnlyWhenShownOrGivenData) {
    Stage stage;
    // Closing a page that was never shown must do no harm.
    PageMgr::ClosePage<Plain>();
    PageMgr::ShowPage<Plain>();
    PageMgr::ShowPage<Plain>();
    PageMgr::ShowPage<Plain>(7);
    PageMgr::ClosePage<Plain>();
    EXPECT_FALSE(IsOpen<Plain>());
    PageMgr::ShowPage<Plain>();

    // The second ShowPage adds nothing because the page is already open, and the third adds "data"
    // because it brings a value. The last entry is "refresh", not "data", since closing has
    // dropped the 7, and there is no second "load".
    EXPECT_EQ(PageMgr::Find<Plain>()->calls, "load refresh data refresh ");
    EXPECT_EQ(UIRoot::Instance().fixedRoot->ChildCount(), 1);
    EXPECT_TRUE(PageMgr::currentPageNodes().empty());
}

TEST(Pages, PopUpAndStayActiveUntilTheyHaveShrunkAway) {
    Stage stage;
    PageMgr::ShowPage<Popping>(7);
    const UIPage& page = *PageMgr::Find<Popping>();
    const Transform& content = page.pageObject->Find("Content")->transform;
    const Color& background = page.pageObject->Find("bg")->Require<Image>().color;
    EXPECT_EQ(content.LocalScale(), Vec3(0));
    stage.Wait(0.13);
    // The content grows past its size, to about 1.15 after 0.13 seconds, and has settled at
    // exactly 1 by 0.33 seconds.
    EXPECT_NEAR(content.LocalScale().x, 1.15, 0.02);
    EXPECT_NEAR(background.a, 0.5, 0.06);
    stage.Wait(0.2);
    EXPECT_EQ(content.LocalScale(), Vec3(1));

    PageMgr::ClosePage<Popping>();
    // Closing again during the shrinking must neither start it anew nor end it early: the page is
    // still active after 0.2 seconds and gone after 0.3.
    PageMgr::ClosePage<Popping>();
    stage.Wait(0.2);
    EXPECT_TRUE(page.isActive());
    stage.Wait(0.1);
    EXPECT_FALSE(page.isActive());
    EXPECT_FALSE(page.m_data.has_value());
}

TEST(Pages, ClosingABackNodeReturnsToTheOneBefore) {
    Stage stage;
    PageMgr::ShowPage<Stacked<1>>();
    PageMgr::ShowPage<Stacked<2>>();
    PageMgr::ShowPage<Stacked<3>>();
    PageMgr::ClosePage<Stacked<2>>();
    // Hide() takes page 1 off the screen but leaves its node, so if it is open at the end, the way
    // back must have reopened it.
    PageMgr::Find<Stacked<1>>()->Hide();
    stage.Wait(0.5);
    ASSERT_FALSE(IsOpen<Stacked<1>>());

    PageMgr::ClosePage();
    PageMgr::ClosePage();  // The last node stays.
    stage.Wait(0.5);
    EXPECT_TRUE(IsOpen<Stacked<1>>());
    EXPECT_FALSE(IsOpen<Stacked<2>>() || IsOpen<Stacked<3>>());
    EXPECT_EQ(PageMgr::currentPageNodes().size(), 1u);
}

TEST(Pages, ReportWhatCannotBeShown) {
    Stage stage;
    auto broken = std::make_unique<Plain>();
    broken->uiPath = "UIPrefab/Nothing";
    PageMgr::ShowPage("Broken", std::move(broken));
    EXPECT_EQ(stage.log.Take("UIPrefab/Nothing"), 1);
    // The page stays registered under its name although its prefab could not be loaded; it just
    // never becomes active.
    EXPECT_FALSE(PageMgr::Find("Broken")->isActive());

    PageMgr::ShowPage("Nobody", nullptr);
    EXPECT_EQ(stage.log.Take("[UI] show page error with :Nobody maybe null instance."), 1);
}

TEST(Pages, LoadAsynchronouslyOrGiveUpAfterTenSeconds) {
    Stage stage;
    std::function<void(PageMgr::LoadedUI)> finish;
    // The loader only keeps the callback, so the test itself decides when a load ends.
    PageMgr::delegateAsyncLoadUI = [&](std::string_view, auto done) { finish = done; };
    const auto source = Resources::Load<Template>("UIPrefab/UIGetMoney");
    int shown = 0;

    PageMgr::ShowPage<Plain>([&] { ++shown; }, 7);
    stage.Wait(9);
    // Nine seconds are within the limit, and the 7 passed to ShowPage has survived the wait.
    finish(source);
    EXPECT_EQ(PageMgr::Find<Plain>()->calls, "load data ");

    PageMgr::ShowPage<Popping>([&] { ++shown; });
    stage.Wait(10.1);
    EXPECT_EQ(stage.log.Take("timed out"), 1);
    // A result that comes after the time-out is ignored: the page stays closed and its callback is
    // not run, so shown remains 1.
    finish(source);
    EXPECT_FALSE(IsOpen<Popping>());
    EXPECT_EQ(shown, 1);
}

TEST(PageRoot, GivesThePointerToTheTopLayerThatIsOn) {
    Stage stage;
    // The pop-up is shown first and still gets the pointer, so the layer decides and not the order
    // of showing.
    PageMgr::ShowPage<Popping>();
    PageMgr::ShowPage<Plain>();
    stage.Wait(0.4);
    const auto hitsPage = [](const UIPage* page) {
        const Node* hit = Raycaster::TopHit({.position = {360, 640}}).node;
        return hit && hit->IsWithin(*page->pageObject);
    };
    EXPECT_TRUE(hitsPage(PageMgr::Find<Popping>()));
    UIRoot::Instance().EnableEventSystem(false);
    EXPECT_TRUE(hitsPage(PageMgr::Find<Plain>()));
    EXPECT_FALSE(Raycaster::TopHit({.position = {-5, 640}}).node);
}

TEST(PageRoot, GoesOffAMomentLaterUnlessItIsWantedAgain) {
    Stage stage;
    UIRoot& root = UIRoot::Instance();
    root.EnableUICamera(false);
    root.EnableUICamera(true);
    stage.Wait(0.2);
    root.EnableUICamera(false);
    // The root is still on for two reasons: the first request to go off was cancelled by the next
    // call, and the second one takes effect only after a delay.
    EXPECT_TRUE(root.root->IsActive());
    stage.Wait(0.15);
    EXPECT_FALSE(root.root->IsActive());
}

TEST(TouchTool, CountsOnlyAShortPressAsAClick) {
    CanvasStage stage;
    std::string heard;
    Node::Create("Touch").Add<TouchTool>().SetDelegete(
        [&] { heard += "click "; }, [&] { heard += "press "; }, [&] { heard += "release "; });
    // The limit lies between the two times: 0.26 seconds still make a click, 0.31 do not. The
    // click is reported after the release.
    for (const double held : {0.26, 0.31}) {
        stage.Press({10, 10});
        stage.Wait(held);
        stage.Release();
    }
    EXPECT_EQ(heard, "press release click press release ");
}

}  // namespace
