#include "engine/input/input.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/ui_extension.h"
#include "platform/ads/ad.h"
#include "platform/desktop/stand_in_ad_network.h"
#include "tests/game/garage/garage_game.h"

using engine::BigInteger;
using platform::AdBehaviour;

namespace {

// Waited after a click on a video button, so that the video is over and its reward has come.
constexpr double kVideoSeconds = 4.5;

void Open(GarageGame& game, UIFormId form, const std::any& userData = {}) {
    UIExtension::OpenUIForm(form, userData);
    game.Wait(1);
}

/// Clicks on each of the buttons in turn, twice over, as fast as frames allow.
void Hammer(GarageGame& game, std::initializer_list<std::string_view> buttons) {
    std::vector<engine::Vec2> points;
    // The places are looked up before the first click, as that click may close the form. Later
    // clicks still land where the buttons were.
    for (const auto name : buttons) points.push_back(drive::PlaceOf(game.Find(name))->Center());
    // Two buttons A and B are clicked in the order A, B, A, B, one click to a frame.
    for (size_t click = 0; click < 2 * points.size(); ++click) {
        const engine::Vec2 point = points[click % points.size()];
        engine::Input::Post(engine::InputEvent::PointerDown(point));
        engine::Input::Post(engine::InputEvent::PointerUp(point));
        game.Frames();
    }
}

struct Purse {
    BigInteger gold;
    int diamonds = 0;

    static Purse Now() { return {GarageGame::Assets().Gold, GarageGame::Assets().Diamond}; }
    bool operator==(const Purse&) const = default;
};

}  // namespace

TEST(RewardForms, PayOnceAndTwiceAsMuchForAVideo) {
    GarageGame game(SavedGarage{});  // No car earns anything meanwhile.
    const Level_level& level = *TableOf<Level_level>()[game.Player().LVL()];
    // std::any keeps the exact type, so each form gets its own: a BigInteger of gold, an int for
    // the car's level, or nothing.
    const struct {
        UIFormId form;
        std::any userData;
        Purse reward;
    } forms[] = {
        {UIFormId::OffLineRewardForm, BigInteger(1234), {1234, 0}},
        {UIFormId::CarUpgradeForm, 7, {0, TableOf<Car_car>()[7]->Diamond_bonus}},
        {UIFormId::LevelUpgradeForm,
         {},
         {BigInteger::Parse(level.Gold_bonus), level.Diamond_bonus}},
    };
    for (const auto& [form, userData, reward] : forms) {
        const auto expectPaid = [&](int times, std::initializer_list<std::string_view> buttons) {
            Open(game, form, userData);
            // Taken once the form is open, so that just the claim itself is measured.
            const Purse before = Purse::Now();
            Hammer(game, buttons);
            game.Wait(kVideoSeconds);
            EXPECT_EQ(Purse::Now(), (Purse{before.gold + reward.gold * times,
                                           before.diamonds + reward.diamonds * times}))
                << UIExtension::GetUIFormAssetName(form) << " " << *buttons.begin();
            EXPECT_FALSE(UIExtension::UIFormIsOpen(form));
        };
        expectPaid(1, {"BtnGetReward"});
        expectPaid(2, {"BtnGetDouble"});
    }
}

TEST(RewardForms, AVideosRewardIsNotAddedToOneAlreadyTaken) {
    GarageGame game(SavedGarage{});
    platform::StandInAdNetwork::behaviour = AdBehaviour::Skip;
    Open(game, UIFormId::OffLineRewardForm, BigInteger(100));
    game.Tap("BtnGetDouble");
    game.Wait(kVideoSeconds);
    // A skipped video pays nothing, and the form stays open for the plain claim below.
    EXPECT_EQ(game.Assets().Gold, 0);

    // The reward comes in the very frame of the click, while the closed form still exists.
    EventTriggerListener::Get(game.Find("BtnGetReward")).onClick.Connect([](engine::Node&) {
        AD::Instance().EditorReward();
    });
    game.Tap("BtnGetReward");
    // The plain reward alone: a video that still paid would push the gold above 100.
    EXPECT_EQ(game.Assets().Gold, 100);
    // The setting is static and outlives this game, so it is put back for the tests that follow.
    platform::StandInAdNetwork::behaviour = AdBehaviour::Reward;
}

TEST(RewardForms, TheVideoButtonWaitsForAVideo) {
    platform::StandInAdNetwork::behaviour = AdBehaviour::NoFill;
    GarageGame game(SavedGarage{});
    // Set before the start so that no video is there from the beginning, and once more so that it
    // holds whatever the start does to it.
    platform::StandInAdNetwork::behaviour = AdBehaviour::NoFill;
    game.Tap("BtnSpeedUp");
    game.WaitFor("SpeedUpForm/BtnGetDis");
    game.ExpectNo("SpeedUpForm/BtnGet");

    platform::StandInAdNetwork::behaviour = AdBehaviour::Reward;
    // The form stays open meanwhile: the button has to appear by itself once a video can be had.
    game.WaitFor("SpeedUpForm/BtnGet", 120);
    game.Wait(0.5);
    Hammer(game, {"SpeedUpForm/BtnGet"});
    game.Wait(kVideoSeconds);
    game.ExpectNo("SpeedUpForm");
    // One SpeedUpTime and not two, although the button was clicked twice.
    EXPECT_EQ(game.Assets().SpeedUpTimeLimit, CommonDataUtility::GetInt(CommonDataID::SpeedUpTime));
}

TEST(RewardForms, ANewCarAndANewLevelShowOneAfterTheOther) {
    // Merging the two cars of level 6 makes the first car of level 7 and also lifts the player
    // from level 1 to 2, so two dialogs are due at once.
    GarageGame game({.cars = {6, 6}, .level = 1, .maxCar = 6});
    const int diamonds = game.Assets().Diamond;
    game.Move(0, 1);
    for (int dialog = 0; dialog < 2; ++dialog) {
        game.Wait(1.5);
        // Unequal means that exactly one of the two is shown. Which comes first is left open.
        EXPECT_NE(game.Shows("CarUpgradeForm/Card"), game.Shows("LevelUpgradeForm/Card"));
        if (game.Shows("CarUpgradeForm/Card")) game.Expect("CarUpgradeForm/TexInfo", "35");
        game.Tap("BtnGetReward");
    }
    EXPECT_EQ(game.Assets().Diamond, diamonds + TableOf<Car_car>()[7]->Diamond_bonus +
                                         TableOf<Level_level>()[2]->Diamond_bonus);
}

TEST(OffLineRewardForm, ClaimingEndsTheAbsence) {
    GarageGame game({.cars = {5}});
    game.Away(7200);
    game.WaitFor("OffLineRewardForm");
    game.Wait(1);
    game.Tap("BtnGetReward");
    // Claiming moves the stored time to now, so the two hours just paid for do not count again.
    EXPECT_LT((engine::DateTime::UtcNow() - PrefsUtility::GetOffLineTime()).TotalSeconds(), 1);
}

TEST(AirdropForm, GrantsWhatItHoldsForDiamondsOrAVideo) {
    GarageGame game({.cars = {9, 9, 9}, .level = 1, .maxCar = 2});  // One space is free.
    // A copy, so that the loaded table keeps its own values. The form receives a pointer to it, so
    // the copy has to live as long as the offers do.
    Airdrop_airdrop drop = *TableOf<Airdrop_airdrop>().Records().front();
    const auto offer = [&](int type) {
        drop.Type = type;
        Open(game, UIFormId::AirdropForm, static_cast<const Airdrop_airdrop*>(&drop));
    };
    drop.Price = 2, drop.Gold = 1'000'000, drop.Cars = 3, drop.Gold_accelerate = 77;

    offer(1);
    // The garage holds one diamond and the price is 2, so this tap brings just a toast. The
    // diamond added next makes the price exact, and the balance ends at 0.
    game.Tap("AirdropForm/BtnGetReward");
    game.WaitFor("ToastForm");
    game.Assets().AddDiamond(1);
    const BigInteger worth = EconomyManager::Instacne().ProductionSpeed * drop.Gold;
    Hammer(game, {"AirdropForm/BtnGetReward"});
    EXPECT_EQ(game.Assets().Diamond, 0);
    // The cars go on earning during the test. The whole-number division drops that small surplus,
    // while a second payment would give 2.
    EXPECT_EQ(game.Assets().Gold / worth, 1);

    offer(4);
    Hammer(game, {"BtnGetFree"});
    game.Wait(kVideoSeconds);
    EXPECT_EQ(game.Assets().SpeedUpTimeLimit, 77);

    offer(2);
    game.Tap("BtnGetFree");
    game.Wait(kVideoSeconds);
    // Three cars were granted but one space was free, so one box stands there and the others wait.
    // Selling the first car lets the next box in, seen as -1 in its place.
    EXPECT_EQ(game.Pieces(), (std::vector{9, 9, 9, -1}));
    game.Sell(0);
    EXPECT_EQ(game.Pieces(), (std::vector{-1, 9, 9, -1}));
}

TEST(FreeUpgradeCarForm, SellsTheBetterCarOnlyWhenItCanPark) {
    GarageGame game({.cars = {2}, .level = 1, .maxCar = 7, .gold = "100000000"});
    const int price = CommonDataUtility::GetInt(CommonDataID::FreeUpdateDiamondPrice);
    const int better = 7 - CommonDataUtility::GetInt(CommonDataID::FreeUpdateCarLevelDValue);
    // The flag turns the next tap on BtnGetCar into an offer. It is set again for each offer
    // because answering one clears it.
    const auto offer = [&] {
        game.Player().SetCurrentCar(1);
        game.Board().m_needFreeUpgradeCar = true;
        game.Tap("BtnGetCar");
        game.Wait(1);
    };

    game.Assets().Diamond = price - 1;
    offer();
    game.Tap("FreeUpgradeCarForm/BtnBuy");
    game.Tap("FreeUpgradeCarForm/BtnClose");
    // One diamond too few buys nothing, and closing the offer delivers the plain car of level 1
    // that was asked for.
    EXPECT_EQ(game.Pieces(), (std::vector{2, 1}));
    EXPECT_FALSE(game.Board().m_needFreeUpgradeCar);

    offer();
    game.Tap("BtnFree");
    game.Wait(kVideoSeconds);
    // Enough for two cars, so the purse would allow the second click of Hammer to buy again.
    game.Assets().Diamond = 2 * price;
    offer();
    Hammer(game, {"FreeUpgradeCarForm/BtnBuy"});
    EXPECT_EQ(game.Pieces(), (std::vector{2, 1, better, better}));

    offer();
    game.Tap("FreeUpgradeCarForm/BtnBuy");
    game.WaitFor("ToastForm");
    // The garage is full with four cars. The refused purchase costs nothing, and one price is left
    // of the two.
    EXPECT_EQ(game.Assets().Diamond, price);
}
