/*
 * Buys cars and additions in the shop, and gold in the exchange, through the buttons a player
 * would tap. What is for sale, and for what, comes from the tables, so the tests work out levels
 * and prices from the same tables and then check the purse, the board and the order of the rows.
 * One test also limits the cost of drawing the shop, and another swaps a table to see how the
 * exchange copes with offers it cannot place.
 */
#include "engine/render/frame_composer.h"
#include "game/data/tables/number_utility.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/shop/shop_form.h"
#include "game/garage/merge_utility.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/table_bytes.h"

namespace {

void OpenShop(GarageGame& game) {
    game.Tap("BtnShop");
    game.Wait(1);
}

void Buy(GarageGame& game, int level) {
    // The button has to be reached even where the sale is refused, so that a refusal is the shop's
    // doing and not a missed tap.
    EXPECT_TRUE(game.Tap(engine::Format("CarRow{0}/BtnBuy", level))) << level;
    game.Frames(2);
}

}  // namespace

TEST(Shop, SellsCarsForGoldDiamondsOrAVideoByTheirDistanceFromTheBest) {
    const int best = 8;
    GarageGame game({.maxCar = best, .gold = "10000"});
    // The tables give places counted down from the best car, which is place 1: with a best of 8,
    // place 3 is level 6.
    const auto levelAt = [](int position) { return best + 1 - position; };
    const int unsold = levelAt(CommonDataUtility::GetCannotBuyCarLevel().front());
    const int forDiamonds = levelAt(CommonDataUtility::GetCarByDiamondLevel().front());
    const int forVideo = levelAt(CommonDataUtility::GetInt(CommonDataID::ADCarLevel));
    // One place past the last that sells for diamonds, so it costs gold, and more than the 10000
    // at hand.
    const int tooDear = levelAt(CommonDataUtility::GetCarByDiamondLevel().back() + 1);
    // Exactly the price of one car, so the second of the two purchases below must fail.
    game.Assets().Diamond = TableOf<Car_car>()[forDiamonds]->Diamond;
    OpenShop(game);
    EXPECT_EQ(ShopForm::GetCarItemState(best + 1), ShopCarItemState::Lock);
    EXPECT_EQ(ShopForm::GetCarItemState(tooDear), ShopCarItemState::GoldDisable);

    for (const int level : {unsold, tooDear, forDiamonds, forDiamonds}) Buy(game, level);
    EXPECT_EQ(game.Pieces(), std::vector{forDiamonds});
    EXPECT_EQ(game.Assets().Diamond, 0);

    // Scrolls down to the rows of the lower levels.
    game.Drag({200, 800}, {200, 300});
    game.Wait(1);
    Buy(game, 1);
    // Compared with the price as it stands after the purchase, so the row must keep up with it.
    game.Expect("CarRow1/BtnBuy",
                NumberUtility::BigIntegerFormat(MergeUtility::Instance().GetCarPriceByGold(1)));
    Buy(game, forVideo);
    game.Wait(4.5);
    // The car from the video arrives in a box, which Pieces shows as a negative level.
    EXPECT_EQ(game.Pieces(), (std::vector{forDiamonds, 1, -forVideo}));
}

TEST(Shop, SellsEachAdditionStepByStepWithTheNextOneOnTop) {
    GarageGame game({.gold = "1000000"});
    OpenShop(game);
    game.Tap("BuffTab");
    game.ExpectNo("CarView");
    const engine::Node& rows = game.Find("RectBuffContent");

    // The tap on 1002 comes before 1001 is owned and must do nothing: the gold below is short of
    // the prices of 1001 and 2001 alone.
    for (const char* row : {"AddtionRow1002", "AddtionRow1001", "AddtionRow2001"}) {
        EXPECT_TRUE(game.Tap(engine::Format("{0}/BtnBuy", row)));
        game.Frames(2);
    }
    EXPECT_EQ(game.Assets().ProductionUpLevel(), 1001);
    EXPECT_EQ(game.Assets().CarSaleLevel(), 2001);
    const auto& prices = NumberUtility::Instance();
    EXPECT_EQ(game.Assets().Gold,
              1'000'000 - prices.GetAddtionGold(1001) - prices.GetAddtionGold(2001));
    // The step after the latest purchase leads the list, and the step just bought drops to its
    // end.
    EXPECT_EQ(rows.Child(0).name, "AddtionRow2002");
    EXPECT_EQ(rows.Child(1).name, "AddtionRow1002");
    EXPECT_EQ(rows.Child(rows.ChildCount() - 1).name, "AddtionRow2001");

    game.Tap("ShopForm/Close");
    OpenShop(game);
    // One row for each car after a second opening, with none left over from the first.
    EXPECT_EQ(game.Find("RectCarContent").ChildCount(), 31);
}

TEST(Shop, IsDrawnInFortyCallsOverAFullBoard) {
    GarageGame game({.cars = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, .level = 60});
    OpenShop(game);
    engine::FrameComposer composer;
    for (const char* tab : {"BuffTab", "CarTab"}) {
        game.Tap(tab);
        // Sampled over four seconds, so that animations are caught in different states.
        for (int moment = 0; moment < 10; ++moment) {
            game.Wait(0.4);
            EXPECT_LE(composer.Compose().batches.size(), 40u) << tab;
        }
    }
}

TEST(Exchange, SellsIncomeForDiamondsAsOftenAsTheyLast) {
    GarageGame game({.cars = {5}});
    game.Assets().Diamond = 2 * TableOf<Exchange_exchange>()[2]->Diamond;
    const engine::BigInteger worth = EconomyManager::Instacne().GetExchangeGold(2);
    game.Tap("BtnTimePop");
    game.Wait(1);
    game.Expect("Offer2", NumberUtility::BigIntegerFormat(worth));

    // The diamonds last for two of the three taps, and the third brings the toast.
    for (int tap = 0; tap < 3; ++tap) game.Tap("Offer2/ImgButtonBuy");
    game.Wait(0.3);
    game.Expect("ToastForm", "Not enough diamonds");
    EXPECT_EQ(game.Assets().Diamond, 0);
    // Income earned meanwhile is less than one offer's worth and vanishes in the division.
    EXPECT_EQ(game.Assets().Gold / worth, 2);
}

TEST(Exchange, LeavesOutAnOfferThatItHasNoPlaceFor) {
    GarageGame game({.cars = {5}});
    Bastrel::Mod::DataTable->Remove<Exchange_exchange>();
    // Offers 0 and 99 lie on either side of the form's 3 places. The valid offer comes last, so a
    // row that is left out must not stop those after it.
    Bastrel::Mod::DataTable->Create<Exchange_exchange>(TableBytes(3)
                                                           .Row({0, 4023, 4024, 1, 65, 7200})
                                                           .Row({99, 4023, 4024, 1, 65, 7200})
                                                           .Row({1, 4021, 4022, 1, 20, 1800})
                                                           .bytes);
    game.Tap("BtnTimePop");
    game.Wait(1);
    game.Expect("Offer1", "Pouch of gold");
    for (const int offer : {0, 99})
        game.ExpectLog(
            engine::Format("The exchange form has no place for offer {0}: it has 3.", offer));
}
