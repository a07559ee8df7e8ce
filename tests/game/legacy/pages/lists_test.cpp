/*
 * Checks the list and paging widgets of the older pages, partly inside a whole page game and
 * partly on bare canvases that are described in text. The rank lists get their names through the
 * global leaderboard service, which the first test replaces while the page is open. RecyclingList
 * lays out a small scrolling view once for two tests, and its cells write their number into their
 * tag, so that Items can read back which rows are present and where they lie.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "game/legacy/pages/lists/rank_list_view.h"
#include "game/legacy/pages/lists/ui_rank.h"
#include "game/legacy/pages/lists/vertical_scroll_move.h"
#include "game/legacy/pages/utility/plugin_extension.h"
#include "game/legacy/pages/utility/ui_center_on_child.h"
#include "platform/services/services.h"
#include "tests/support/canvas_stage.h"
#include "tests/support/page_game.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Knows only the first eight players that it is asked about.
struct EightProfiles final : platform::LeaderboardService {
    // The local player is id5, which makes row 5 the highlighted one.
    platform::UserProfile LocalUser() const override { return {"id5"}; }
    void LoadProfiles(const std::vector<std::string>& ids, const ProfilesCallback& done) override {
        std::vector<platform::UserProfile> profiles;
        // Needs at least eight ids. The callback runs before LoadProfiles returns.
        for (size_t i = 0; i < 8; ++i) profiles.push_back({ids[i], "Name of " + ids[i]});
        done(profiles);
    }
};

TEST(RankLists, SpinUntilScoresAndProfilesHaveComeThenShowARowForEachPair) {
    PageGame game("UITips");
    PageMgr::ShowPage<UIRank>();
    game.Wait(0.5);
    const float angle = game.Find("UIMask/load").transform.LocalEuler().z;
    game.Wait(0.5);
    // The spinner turns by about 100 degrees in half a second, and its angle falls.
    EXPECT_NEAR(angle - game.Find("UIMask/load").transform.LocalEuler().z, 100, 11);

    // With the plain service the mask is still up after LoadUsers. It goes only when profiles
    // arrive, so LoadUsers is called again after the service is replaced.
    platform::services.leaderboards = std::make_shared<platform::LeaderboardService>();
    // All also reaches the list whose tab is not shown, so that both are filled.
    const auto lists = game.Find("UIRank").GetAllInChildren<RankListView>(Node::Search::All);
    for (RankListView* list : lists) {
        // Ten scores but only eight profiles: ranks 9 and 10 have no partner and get no row.
        for (int rank = 1; rank <= 10; ++rank)
            list->datas.push_back({rank, 12'340, "as given", Format("id{0}", rank)});
        list->LoadUsers();
    }
    game.Expect("UIMask");
    platform::services.leaderboards = std::make_shared<EightProfiles>();
    for (RankListView* list : lists) list->LoadUsers();
    game.Frames();
    game.ExpectNo("UIMask");

    // One tab shortens the score, 12,340 to 12.34k, and the other shows the given text unchanged.
    for (const auto& [tab, value] : {std::pair{"Toggle1", "12.34k"}, {"Toggle", "as given"}}) {
        game.Tap(tab);
        const auto rows = game.Find("UIRank").GetAllInChildren<RankItem>();
        ASSERT_EQ(rows.size(), 8u);
        for (int rank = 1; rank <= 8; ++rank) {
            const Node& row = rows[rank - 1]->GetNode();
            const auto text = [&](const char* name) { return row.Find(name)->Get<Text>()->text; };
            EXPECT_EQ(text("rankTxt"), std::to_string(rank));
            EXPECT_EQ(text("nameTxt"), Format("Name of id{0}", rank));
            EXPECT_EQ(text("numTxt"), value);
            EXPECT_EQ(row.Find("rankIcon")->IsActive(), rank <= 3);
            EXPECT_EQ(row.Find("selfBg")->IsActive(), rank == 5);
        }
    }
}

struct NumberedCell final : ItemCell {
    void updateItem(int index) override { cellObject().tag = std::to_string(index); }
};

struct RecyclingList : testing::Test, CanvasStage {
    RecyclingList()
        : CanvasStage(R"([{
            name: List, LayoutRect: {size: [400, 320]}, ScrollView: {},
            VerticalScrollMove: {scrollRect: List, gridRect: Rows, cellTemplate: Cell, spacing: 10,
                                 isEditor: false},
            children: [{name: Rows, LayoutRect: {anchor: stretchTop, pivot: top},
                        children: [{name: Cell, LayoutRect: {anchor: top, size: 90}}]}]}])") {}

    /// In rising order; each must lie in the row of its number.
    std::vector<int> Items() {
        std::vector<int> items;
        for (const auto& cell : (*this)["Rows"].Children()) {
            // Inactive cells show no row and are passed over.
            if (!cell->IsActive()) continue;
            items.push_back(std::stoi(cell->tag));
            // A row takes 100 units, 90 for the cell and 10 for spacing, and the cell lies in its
            // middle. With one column, item 3 is at -50 - 300 = -350.
            EXPECT_FLOAT_EQ(cell->Require<LayoutRect>().AnchoredPosition().y,
                            -50 - 100 * (items.back() / list.colCount));
        }
        std::ranges::sort(items);
        return items;
    }

    // Found after the CanvasStage base has built the nodes, as bases are initialised before
    // members.
    VerticalScrollMove& list = Get<VerticalScrollMove>("List");
};

TEST_F(RecyclingList, CoversTheViewWithFiveRowsWhereverItIsScrolled) {
    list.InitListData<NumberedCell>(25);
    EXPECT_THAT(Items(), ElementsAre(0, 1, 2, 3, 4));
    const struct {
        float row;
        bool glides;
        // The last five of 25 rows begin at 20, so scrolling to 21.8 still gives 20 to 24. That is
        // the lower end: 25 rows are 2500 high, and 2500 - 320 = 2180.
        int first;
    } moves[] = {{7, true, 7}, {6, true, 6}, {21.8f, false, 20}, {19, false, 19}, {0, false, 0}};
    for (const auto& move : moves) {
        // The small addition keeps rounding from landing just before a row and reporting the one
        // above it.
        list.setPosition(move.row + 0.001f, move.glides);
        Wait(0.35);
        const int n = move.first;
        EXPECT_THAT(Items(), ElementsAre(n, n + 1, n + 2, n + 3, n + 4)) << move.row;
    }
}

TEST_F(RecyclingList, LeavesOutARowThatIsNotFull) {
    list.colCount = 2;
    list.InitListData<NumberedCell>(7);
    // Seven items in two columns fill 7 / 2 = 3 rows, so the height is 300. The ten cells are five
    // rows of two.
    EXPECT_EQ(Get<LayoutRect>("Rows").Size().y, 300);
    EXPECT_EQ(Items().size(), 10u);
}

TEST(SnappingView, SettlesOnTheNearestPageBetweenItsSpacers) {
    CanvasStage stage(R"([{
        name: View, LayoutRect: {size: [600, 200]}, ScrollView: {horizontal: true, inertia: false},
        UICenterOnChild: {UIGrid: Grid},
        children: [{name: Grid, LayoutRect: {anchor: left, pivot: left, size: [1000, 200]},
                    children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}]}]}])");
    auto& pages = stage.Get<UICenterOnChild>("View");
    auto& view = stage.Get<ScrollView>("View");
    // A and E only pad the ends, so that B and D can reach the middle: 5 - 2 = 3 pages.
    ASSERT_EQ(pages.GetTotalPages(), 3);

    // B, C and D are centred at 0, 0.5 and 1. A release at 0.25 lies halfway and stays with B,
    // while 0.3 is nearer to C and 0.9 nearer to D.
    for (const auto& [released, page] : {std::pair{0.25f, "B"}, {0.3f, "C"}, {0.9f, "D"}}) {
        pages.OnBeginDrag({});
        view.SetNormalizedPosition({released, 0});
        stage.Frames(5);
        pages.OnEndDrag({});
        EXPECT_EQ(pages.GetCenterChild()->name, page);
    }
    // The view is at D, the last page, so ToRight has nowhere to go and ToLeft leads to C at 0.5.
    pages.ToRight();
    pages.ToLeft();
    stage.Wait(1);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.5, 0.001);
}

TEST(SceneUtilities, FixTheDrawingOrderAndTurnTowardsAPoint) {
    CanvasStage stage(R"([{name: Panel, UIDepth: {order: 7}},
        {name: Effect, UIDepth: {order: 9, isUI: false}, children: [{name: Spark, SpriteRenderer: {}}]}])");
    EXPECT_EQ(stage.Get<Canvas>("Panel").Order(), 7);
    // With isUI false the order goes to the renderers below the node and not to a canvas.
    EXPECT_EQ(stage.Get<Renderer>("Spark").sortingOrder, 9);

    Transform& arrow = Node::Create("Arrow").transform;
    PluginExtension::LookAt2D(arrow, Vec2(-3, 0), 0);
    EXPECT_NEAR(arrow.Up().x, -1, 1e-5);
}

}  // namespace
