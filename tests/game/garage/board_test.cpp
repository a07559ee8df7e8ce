/*
 * Drives the garage board through a running game and checks where cars and boxes end up, what they
 * pay and what survives a restart. A GarageGame starts from a given save, the test drags, taps,
 * sells or adds boxes, and Wait lets animations and timers run. Pieces() then gives the board by
 * space, counted from zero: a positive number is a car's level, 0 an empty space, and a negative
 * number a box holding a car of that level. The restart tests open a second game on the same data
 * folder once the first is gone.
 */
#include <set>

#include "engine/host/preferences.h"
#include "engine/render/frame_composer.h"
#include "engine/scene/scene.h"
#include "game/garage/merge_utility.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/temp_dir.h"

using engine::BigInteger;
using engine::Vec2;
using Levels = std::vector<int>;

// Columns lie 168 apart and rows 130, and a short last row is centred by itself. Nine spaces make
// rows of 4, 4 and 1, so index 3 ends the top row at (252, 130) and index 8 sits alone at (0,
// -130).
TEST(Board, CentresEveryRowOfSpaces) {
    const struct {
        int count, index;
        Vec2 at;
    } cases[] = {{1, 0, {0, 0}},    {4, 0, {-84, 65}},  {4, 3, {84, -65}},
                 {5, 2, {168, 65}}, {5, 3, {-84, -65}}, {8, 7, {84, -130}},
                 {9, 8, {0, -130}}, {9, 3, {252, 130}}, {16, 15, {252, -195}}};
    for (const auto& c : cases)
        EXPECT_EQ(ParkingManager::PositionOf(c.index, c.count), c.at) << c.count << " " << c.index;
}

TEST(Board, ADroppedCarMovesSwapsMergesOrGoesBack) {
    for (const app::WindowSize size : {app::WindowSize{720, 1280}, {450, 800}, {720, 1600}}) {
        GarageGame game({.cars = {1, 2, 30, 30, 31}}, {.size = size});
        game.Board().TryAddBox(BoxType::Video, 4, 1);
        // The drops build on each other, so their order matters: the swap drags from space 6 the
        // car that the move put there. Two cars of level 30 merge into 31, while two of level 31
        // stay as they are.
        const struct {
            const char* what;
            int from, to;
            Levels then;
        } drops[] = {{"move", 0, 6, {0, 2, 30, 30, 31, -4, 1}},
                     {"swap", 6, 1, {0, 1, 30, 30, 31, -4, 2}},
                     {"on a box", 6, 5, {0, 1, 30, 30, 31, -4, 2}},
                     {"on itself", 1, 1, {0, 1, 30, 30, 31, -4, 2}},
                     {"merge", 2, 3, {0, 1, 0, 31, 31, -4, 2}},
                     {"the last level", 3, 4, {0, 1, 0, 31, 31, -4, 2}}};
        for (const auto& drop : drops) {
            game.Move(drop.from, drop.to);
            // Lets a merge finish first, as a merging car can't be moved and the next drop drags
            // from the space just merged on.
            game.Wait(0.6);
            EXPECT_EQ(game.Pieces(), drop.then) << drop.what << " at " << size.height;
        }
        // Let go away from the spaces, the car returns to space 1. Space 2 has been empty since
        // the merge.
        game.Drag(game.SpaceAt(1), Vec2(size.width / 2, size.height - 100));
        game.Expect("Space1/LevelIcon", "1");
        game.ExpectNo("Space2/LevelIcon");
    }
}

TEST(Board, MarksThePartnersOfAHeldCar) {
    GarageGame game({.cars = {3, 3, 2, 3}});
    game.Press(game.SpaceAt(1));
    // The partners are the other level 3 cars, in spaces 0 and 3; neither the held car nor the
    // level 2 car is marked.
    EXPECT_EQ(drive::FindShown("AnimPrompt").size(), 2u);
    game.Expect("Space3/AnimPrompt");
    game.ExpectNo("Space1/LevelIcon");
    game.Release();
    game.ExpectNo("AnimPrompt");
}

TEST(Board, AMergingCarIsOutOfReach) {
    const std::function<void(GarageGame&)> attempts[] = {
        [](GarageGame& game) { game.Move(1, 4); }, [](GarageGame& game) { game.Sell(1); },
        [](GarageGame& game) { game.Move(2, 1); }, [](GarageGame& game) { game.Move(3, 1); }};
    for (const auto& attempt : attempts) {
        GarageGame game({.cars = {1, 1, 1, 5}});
        game.Move(0, 1);
        // Comes with no wait after the merging move. If it got through, the sale would bring gold,
        // and moving the level 5 car onto space 1 would swap the two.
        attempt(game);
        game.Wait(1);
        EXPECT_EQ(game.Pieces(), Levels({0, 2, 1, 5}));
        EXPECT_EQ(game.Assets().Gold, 0);
    }
}

TEST(Board, AMergeSurvivesASaveAndARace) {
    GarageGame game({.cars = {1, 1, 5}});
    game.Move(0, 1);
    game.Move(2, 3);
    // The save already holds the merged car, level 2 in space 1, before any wait, so hiding the
    // garage in mid-merge can't lose it.
    EXPECT_EQ(PrefsUtility::GetCarParkingData(),
              R"({"carDatas":[{"level":2,"index":1},{"level":5,"index":3}],"boxDatas":[]})");

    engine::Node& garage = game.Find("MenuForm");
    garage.SetActive(false);
    game.Wait(1);
    garage.SetActive(true);
    game.Expect("Space1/Car2");
    game.ExpectNo("Icon1");
}

TEST(Board, ASalePaysHalfAndLetsOneWaitingBoxIn) {
    GarageGame game({.cars = {2, 3, 4, 5}, .level = 1});
    game.Board().TryAddBox(BoxType::AirDrop, 7, 2);
    // The board is full, and unlike the two air drop boxes the gift does not wait for room: the
    // last sale leaves space 0 empty.
    game.Board().TryAddGiftBox();
    game.Sell(1);
    EXPECT_EQ(game.Assets().Gold, BigInteger::Parse(TableOf<Car_car>()[3]->Gold) / 2);
    EXPECT_EQ(game.Pieces(), Levels({2, -7, 4, 5}));
    game.Sell(2);
    game.Sell(0);
    EXPECT_EQ(game.Pieces(), Levels({0, -7, -7, 5}));
}

TEST(Board, ABoxOpensOnceAndAGiftByItself) {
    GarageGame game({.cars = {}, .maxCar = 1});
    game.Board().TryAddBox(BoxType::Video, 3, 2);
    game.Board().TryAddGiftBox();
    game.Tap(game.SpaceAt(0));
    game.Tap(game.SpaceAt(0));
    game.Wait(CommonDataUtility::GetFloat(CommonDataID::PackageOpenTime) + 1);
    EXPECT_EQ(game.Pieces(), Levels({3, -3, 1}));
    // Counts the car objects too, which catches a second car put on the same space by the second
    // tap.
    EXPECT_EQ(engine::Scene::FindAll<Car>().size(), 2u);
}

TEST(Board, BoxesAndCarsCarryOnAroundARace) {
    GarageGame game({.cars = {}, .maxCar = 1});
    game.Board().TryAddBox(BoxType::Video, 3, 1);
    game.Board().TryAddGiftBox();
    game.Tap(game.SpaceAt(0));

    engine::Node& garage = game.Find("MenuForm");
    garage.SetActive(false);
    game.Board().AddCar(1, *game.Board().m_ParkingManager->GetSpace(2));
    game.Wait(10);
    EXPECT_GT(game.Assets().Gold, 0);
    garage.SetActive(true);
    // The tapped box has turned into its car while the garage was hidden, but the gift is still
    // shut. It needs time with the garage shown, which the next wait gives it.
    EXPECT_EQ(game.Pieces(), Levels({3, -1, 2}));
    game.Expect("Space0/LevelIcon", "3");
    game.Wait(10);
    EXPECT_EQ(game.Pieces(), Levels({3, 1, 2}));
}

TEST(Board, AnAirDropNeedsLevelFiveAndLeavesUnclaimed) {
    for (const int level : {4, 5}) {
        GarageGame game({.level = level});
        game.Wait(CommonDataUtility::GetInt(CommonDataID::AirdropInterval) + 1);
        EXPECT_EQ(game.Shows("AirDrop"), level == 5);
        game.Wait(CommonDataUtility::GetFloat(CommonDataID::AirdropDuration));
        game.ExpectNo("AirDrop");
    }
}

TEST(Board, TheShopRefusesWithAToastAndTakesNothing) {
    GarageGame game({.cars = {9, 8, 7}, .level = 1, .gold = "5000"});
    const auto buy = [&](int level, CurrencyType currency, std::string_view toast) {
        Bastrel::Mod::Event->Fire(nullptr, OnBuyCarEventArg::Make(level, currency));
        game.WaitFor("ToastForm");
        game.Expect("ToastForm", toast);
        // The toast must be gone before the next purchase, or its text could be taken for the new
        // one.
        game.Wait(1.05);
        game.ExpectNo("ToastForm");
    };
    // Read before buying, since a purchase raises the price. The one successful purchase also
    // fills the last of four spaces, so the refusal for lack of room has to come after it.
    const BigInteger price = MergeUtility::Instance().GetCarPriceByGold(1);
    buy(20, CurrencyType::Gold, "Not enough gold");
    buy(1, CurrencyType::Diamond, "Not enough diamonds");
    buy(1, CurrencyType::Gold, "Bought");
    EXPECT_EQ(game.Assets().Gold, 5000 - price);
    buy(1, CurrencyType::Gold, "No free parking space");
    EXPECT_EQ(game.Pieces(), Levels({9, 8, 7, 1}));
    EXPECT_EQ(PrefsUtility::GetCarBuyTimes(1), 1);
}

TEST(Board, TheQuickBuyOffersACarJustBelowTheBestAndLeadsTheGuideEvenWhenFull) {
    const struct {
        int maxCar;
        std::set<int> offers;
    } cases[] = {{6, {1}}, {7, {1, 2}}, {10, {3, 4, 5}}};
    // The offers run from seven to five levels below the best car, but not below 1: a best of 10
    // gives 3 to 5, and 7 gives only 1 and 2. The pick varies, so many draws are needed to collect
    // the whole set.
    for (const auto& c : cases) {
        GarageGame game({.cars = {c.maxCar}, .maxCar = c.maxCar});
        std::set<int> offers;
        for (int draw = 0; draw < 200; ++draw) offers.insert(game.Board().GetRecommendCarID());
        EXPECT_EQ(offers, c.offers) << c.maxCar;
    }

    GarageGame game({.cars = {2, 1, 2, 3},
                     .level = 1,
                     .maxCar = 3,
                     .gold = "600",
                     .guide = GuideState::GetCar});
    game.WaitFor("GuideHint");
    // With all four spaces taken the tap buys nothing, yet it moves the guide on to merging, so a
    // full board can't hold the player at this step.
    EXPECT_TRUE(game.Tap("BtnGetCar"));
    EXPECT_EQ(GuideManager::State(), GuideState::Merge);
    EXPECT_EQ(game.Pieces(), Levels({2, 1, 2, 3}));
    EXPECT_EQ(game.Assets().Gold, 600);
}

TEST(Board, ComesBackAsItWasLeftButForItsGifts) {
    const TempDir data;
    const drive::Setup setup{.launch = {.dataDir = data.Path()}};
    BigInteger gold, price;
    {
        GarageGame game({.cars = {4, 0, 6}, .maxCar = 6, .gold = "9000"}, setup);
        // With a best car of 6 the offer can only be level 1, so the two purchases are predictable
        // and fill spaces 1 and 3. The box then takes space 4 and the gift 5, which is empty after
        // the restart.
        for (int i = 0; i < 2; ++i) game.Tap("BtnGetCar");
        game.Board().TryAddBox(BoxType::Video, 2, 1);
        game.Board().TryAddGiftBox();
        game.Move(0, 7);
        gold = game.Assets().Gold;
        price = MergeUtility::Instance().GetCarPriceByGold(1);
    }
    GarageGame game(setup);
    EXPECT_EQ(game.Pieces(), Levels({0, 1, 6, 1, -2, 0, 0, 4}));
    EXPECT_EQ(game.Assets().Gold, gold);
    EXPECT_EQ(MergeUtility::Instance().GetCarPriceByGold(1), price);
}

TEST(Board, AFullOneOfDifferentCarsTakesFewDrawCalls) {
    GarageGame game({.cars = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, .level = 16});
    // Waits just past a payout, so that the income labels are part of the frame being counted.
    game.Wait(CommonDataUtility::GetInt(CommonDataID::GoldInterval) + 0.3);
    // The cars' pictures share four textures.
    EXPECT_LE(engine::FrameComposer().Compose().batches.size(), 24u);
}

TEST(Board, BoxesThatWaitForRoomOutliveAQuitAndLandInTheirOrder) {
    const TempDir data;
    const drive::Setup setup{.launch = {.dataDir = data.Path()}};
    {
        GarageGame game({.cars = {1, 1, 1, 1, 1, 1, 1, 1}, .level = 5, .maxCar = 9}, setup);
        game.Board().TryAddGiftBox();
        ASSERT_LT(game.Pieces().at(8), 0);
        // All nine spaces are taken, so four boxes of level 3 wait. They land one by one: in space
        // 0 after the sale, in 8 where the gift was, in 1 after the next sale, and in 9 when the
        // level-up adds a space.
        game.Board().TryAddBox(BoxType::AirDrop, 3, 4);
        game.Sell(0);
        EXPECT_EQ(game.Pieces().at(0), -3);
    }
    {
        // The gift is not kept, and a waiting box takes its space.
        GarageGame game(setup);
        EXPECT_EQ(game.Pieces(), Levels({-3, 1, 1, 1, 1, 1, 1, 1, -3}));
        // Joins the queue behind the two level 3 boxes still waiting, so it lands last, in space
        // 2. The sale after that finds nobody waiting and leaves space 3 empty.
        game.Board().TryAddBox(BoxType::Video, 5, 1);
        game.Sell(1);
        EXPECT_EQ(game.Pieces(), Levels({-3, -3, 1, 1, 1, 1, 1, 1, -3}));
    }
    GarageGame game(setup);
    EXPECT_EQ(game.Pieces(), Levels({-3, -3, 1, 1, 1, 1, 1, 1, -3}));
    game.Player().LevelUpgrading();
    game.Wait(1);
    game.Tap("LevelUpgradeForm/BtnGetReward");
    EXPECT_EQ(game.Pieces(), Levels({-3, -3, 1, 1, 1, 1, 1, 1, -3, -3}));
    game.Sell(2);
    game.Sell(3);
    EXPECT_EQ(game.Pieces(), Levels({-3, -3, -5, 0, 1, 1, 1, 1, -3, -3})) << "Each lands once.";
    EXPECT_EQ(engine::Preferences::GetString("player_waiting_boxes"), R"({"boxDatas":[]})");
}
