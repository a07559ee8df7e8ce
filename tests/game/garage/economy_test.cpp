#include "engine/host/preference_file.h"
#include "engine/host/preferences.h"
#include "game/garage/economy_manager.h"
#include "game/garage/merge_utility.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"
#include "tests/support/time_zone.h"

using engine::BigInteger;

namespace {

BigInteger SupplyOf(int level) { return BigInteger::Parse(TableOf<Car_car>()[level]->Coin_supply); }

/// Takes the offline reward if one is offered, and says whether it was.
bool Collect(drive::Driver& game) {
    game.Wait(1);
    const bool offered = game.Shows("OffLineRewardForm");
    if (offered) game.Tap("OffLineRewardForm/BtnGetReward");
    return offered;
}

/// Plays a few seconds in the zone `left`, and starts the next game `later` seconds after the first
/// began, in the zone `arrived`.
std::unique_ptr<GarageGame> Travel(const TempDir& folder, TimeZone& zone, const char* left,
                                   const char* arrived, int later, int speedUp = 0) {
    zone.Set(left);
    {
        GarageGame game(SavedGarage{.cars = {4}}, {.launch = {.dataDir = folder.Path()}});
        if (speedUp > 0) game.Assets().ExcuteSpeedUp(speedUp);
        game.Wait(4);
        game.Quit();
    }
    zone.Set(arrived);
    return std::make_unique<GarageGame>(
        drive::Setup{.launch = {.dataDir = folder.Path()},
                     .wallMs = engine::VirtualClock::kDefaultWallMs + int64_t{later} * 1000});
}

/// Leaves the game as the system ends it, without a word: the save holds what the last frame
/// stored, `stored`, and nothing that the quit would have.
void EndWithoutAWord(drive::Driver& game, const TempDir& folder, engine::PreferenceValues stored) {
    game.Quit();
    engine::PreferenceFile file(folder.Path());
    engine::PreferenceKeys keys;
    for (const auto& values : {file.Read(), stored})
        for (const auto& [key, value] : values) keys.insert(key);
    file.Write(stored, keys);
}

bool GarageIsUp() { return MergeMaster::instance && MergeMaster::instance->IfInited(); }

/// The seconds away that the reward on offer pays for; 0 for none.
int OfferedSeconds() {
    const auto offered = PrefsUtility::GetOfferedTimeAway();
    return offered ? offered->seconds : 0;
}

}  // namespace

TEST(Economy, ACarPaysWithItsAdditionAndTheSpeedUp) {
    GarageGame game({.cars = {4}});
    const double interval = CommonDataUtility::GetInt(CommonDataID::GoldInterval);
    game.Wait(interval + 0.2);
    EXPECT_EQ(game.Assets().Gold, SupplyOf(4));
    game.Expect("Space0", "+$" + SupplyOf(4).ToString());

    game.Assets().AddtionLevelUp(AddtionType::ProductionUp);
    game.Assets().ExcuteSpeedUp(126);
    game.Wait(0.5);
    game.Expect("TxtBuff", "X330%");
    game.Expect("BtnSpeedUp", "02:06");
    game.Wait(interval);
    EXPECT_EQ(game.Assets().Gold, SupplyOf(4) + SupplyOf(4) * 110 / 100 * 3);

    game.Wait(126);
    game.Expect("TxtBuff", "X110%");
    game.Expect("BtnSpeedUp", "x3");
}

TEST(Economy, PricesGrowWithEachPurchaseAndFallWithTheDiscount) {
    GarageGame game(SavedGarage{});
    MergeUtility& prices = MergeUtility::Instance();
    for (const auto& [level, percent] : {std::pair{3, 107}, {4, 110}}) {
        const BigInteger first = prices.GetCarPriceByGold(level);
        prices.UpdateCarPrice(level);
        prices.UpdateCarPrice(level);
        EXPECT_EQ(prices.GetCarPriceByGold(level), first * percent / 100 * percent / 100);
    }
    const BigInteger full = prices.GetCarPriceByGold(4);
    game.Assets().AddtionLevelUp(AddtionType::CarSale);
    const int reduction = TableOf<Addtion_addtion>()[2001]->Price_reduction;
    EXPECT_EQ(prices.GetCarPriceByGold(4), full * (100 - reduction) / 100);
}

TEST(Economy, PricesGrowOneBuyAtATimeAndACountBeyondPlayIsMended) {
    const auto grown = [](BigInteger price, int percent, int buys) {
        for (int buy = 0; buy < buys; ++buy) price = price * percent / 100;
        return price;
    };
    constexpr int kOneByOne = MergeUtility::kBuysRoundedOneByOne;
    for (const int buys : {0, 1, 2, 7, 100, kOneByOne})
        for (const auto& [first, percent] : {std::pair{120, 107}, {14, 107}, {17000, 110}})
            EXPECT_EQ(MergeUtility::PriceAfter(first, percent, buys), grown(first, percent, buys))
                << first << " " << buys;
    const BigInteger edge = grown(120, 107, kOneByOne);
    EXPECT_EQ(MergeUtility::PriceAfter(120, 107, kOneByOne + 30),
              edge * BigInteger::Power(107, 30) / BigInteger::Power(100, 30));

    const TempDir folder;
    const std::string key = "car_buy_times_1";
    engine::PreferenceFile(folder.Path()).Write({{key, int64_t{10'000'000}}}, {key});
    LogWatch log;
    GarageGame game(SavedGarage{}, {.launch = {.dataDir = folder.Path()}});
    EXPECT_EQ(log.Take("'car_buy_times_1' was damaged"), 1);
    EXPECT_EQ(engine::Preferences::GetInt(key + "_damaged"), 10'000'000);
    EXPECT_EQ(PrefsUtility::GetCarBuyTimes(1), PrefsUtility::kMostCarBuys);
    MergeUtility& prices = MergeUtility::Instance();
    const BigInteger highest = prices.GetCarPriceByGold(1);
    EXPECT_EQ(highest, MergeUtility::PriceAfter(120, 107, PrefsUtility::kMostCarBuys));
    prices.UpdateCarPrice(1);
    EXPECT_EQ(PrefsUtility::GetCarBuyTimes(1), PrefsUtility::kMostCarBuys);
    EXPECT_EQ(prices.GetCarPriceByGold(1), highest);
}

TEST(Economy, ASpeedUpGetsNoTimeBackWhenTheClockGoesBack) {
    GarageGame game({.cars = {4}});
    game.Assets().ExcuteSpeedUp(180);
    game.Wait(4);
    game.Expect("BtnSpeedUp", "02:56");
    game.Away(-10 * 3600);
    game.Wait(0.5);
    game.Expect("BtnSpeedUp", "02:56");
    game.Expect("TxtBuff", "X300%");
    engine::DateTime start;
    int length = 0;
    ASSERT_TRUE(PrefsUtility::GetSpeedUpTime(start, length));
    EXPECT_NEAR((engine::DateTime::UtcNow() - start).TotalSeconds(), 4.5, 0.1);

    game.Wait(176);
    game.Expect("BtnSpeedUp", "x3");
    game.Expect("TxtBuff", "X100%");
    BigInteger payout = 100;
    EconomyManager::Instacne().ApplySpeedUpScaler(payout);
    EXPECT_EQ(payout, 100);
}

TEST(Economy, ASpeedUpGetsNoTimeBackWhenTheClockGoesBackWhileTheGameIsClosed) {
    const TempDir folder;
    {
        GarageGame game(SavedGarage{.cars = {4}}, {.launch = {.dataDir = folder.Path()}});
        game.Away(10 * 3600);
        ASSERT_TRUE(Collect(game));
        game.Assets().ExcuteSpeedUp(180);
        game.Wait(4);
        game.Quit();
    }
    // The next game starts ten hours earlier by the clock, and says why it pays no time away.
    const TimeZone zone(TimeZone::kLondon);
    LogWatch log;
    GarageGame game(drive::Setup{.launch = {.dataDir = folder.Path()}});
    game.Wait(0.5);
    game.Expect("BtnSpeedUp", "02:56");
    EXPECT_EQ(log.Take("No time away is paid until 2026-06-15 23:00:"), 1);
    EXPECT_FALSE(game.Shows("OffLineRewardForm"));
}

TEST(Economy, ASpeedUpBoughtAfterTheClockWentBackRunsItsWholeLength) {
    {
        GarageGame game({.cars = {4}});
        game.Away(-10 * 3600);
        game.Assets().ExcuteSpeedUp(180);
        game.Wait(4.5);
        game.Expect("BtnSpeedUp", "02:56");
        game.Expect("TxtBuff", "X300%");
        // Lengthened after the clock went back again, it keeps the seconds it has used.
        game.Away(-3600);
        game.Assets().ExcuteSpeedUp(180);
        game.Wait(0.5);
        game.Expect("BtnSpeedUp", "05:55");
    }
    // The last game was left a minute later by the clock than this one begins.
    const TempDir folder;
    {
        GarageGame game(SavedGarage{.cars = {4}}, {.launch = {.dataDir = folder.Path()}});
        game.Wait(60);
        game.Quit();
    }
    GarageGame game(drive::Setup{.launch = {.dataDir = folder.Path()}});
    game.Assets().ExcuteSpeedUp(180);
    game.Wait(0.5);
    game.Expect("BtnSpeedUp", "03:00");
}

TEST(Economy, ASpeedUpKeepsItsTimeInANewTimeZone) {
    TimeZone zone(TimeZone::kLondon);
    for (const auto& [left, arrived] : {std::pair{TimeZone::kLondon, TimeZone::kBerlin},
                                        {TimeZone::kBerlin, TimeZone::kLondon}}) {
        SCOPED_TRACE(arrived);
        const TempDir folder;
        const auto game = Travel(folder, zone, left, arrived, 0, 180);
        game->Wait(0.5);
        game->Expect("BtnSpeedUp", "02:56");
    }
}

TEST(OfflineReward, PaysHalfRateForAnHourThenLessUpToADay) {
    const struct {
        double secondsAway;
        int speedUp;
        int gold;             ///< 0 for no form.
        int begunBefore = 0;  ///< How long before the player left the speed-up began.
    } cases[] = {
        {60, 0, 0},
        {61, 0, 305},
        {5'400, 0, 23'400},
        {86'400, 0, 266'400},
        {100'000, 0, 266'400},
        {-500, 0, 0},
        {100, 180, 1'500},
        {5'400, 180, 25'200},
        {1e15, 0, 266'400},
        {-1e15, 0, 0},
        // Only the seconds of the speed-up inside the time away are boosted: one that was over
        // before the player left boosts none (19,800 if the whole hour since it began counted),
        // one begun long before boosts only the time away (54,000 for a whole hour).
        {1'800, 180, 9'000, 3'600},
        {1'000, 10'800, 15'000, 7'200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        GarageGame game(SavedGarage{});
        EconomyManager::Instacne().ProductionSpeed = 10;
        if (c.speedUp > 0) {
            game.Assets().ExcuteSpeedUp(c.speedUp);
            PrefsUtility::SetSpeedUpStart(engine::DateTime::UtcNow().AddSeconds(-c.begunBefore));
        }
        game.Away(c.secondsAway);
        game.Wait(1);
        EXPECT_EQ(game.Shows("OffLineRewardForm"), c.gold > 0);
        if (c.gold > 0) game.Tap("OffLineRewardForm/BtnGetReward");
        EXPECT_EQ(game.Assets().Gold, c.gold);
    }
}

TEST(TaskRedPoint, ShowsForAnUnclaimedTaskAndForANewDay) {
    GarageGame game(SavedGarage{});
    EXPECT_FALSE(MenuForm::CanShowTaskRedPoint());
    for (int i = 0; i < 5; ++i) PrefsUtility::SetDailyPlayGame();
    EXPECT_TRUE(MenuForm::CanShowTaskRedPoint());
    PrefsUtility::SetDailyPlayGameFinish();
    game.Away(-3 * 86'400);
    EXPECT_FALSE(MenuForm::CanShowTaskRedPoint()) << "A clock set back is no new day.";
    game.Away(4 * 86'400);
    EXPECT_TRUE(MenuForm::CanShowTaskRedPoint());
}

TEST(OfflineReward, TimeAlreadyPlayedOrPaidForIsNotPaidAgain) {
    GarageGame game(SavedGarage{});
    EconomyManager::Instacne().ProductionSpeed = 10;
    game.Away(-10 * 3600);
    EXPECT_FALSE(Collect(game));
    game.Away(10 * 3600);
    EXPECT_FALSE(Collect(game)) << "The clock is back where it was.";
    game.Away(10 * 3600);
    EXPECT_TRUE(Collect(game));
    constexpr int kTenHours = 18'000 + 97'200;
    EXPECT_EQ(game.Assets().Gold, kTenHours);

    // Back and forward again, twice: no time has passed, and what was paid stays paid.
    for (int round = 0; round < 2; ++round) {
        game.Away(-10 * 3600);
        EXPECT_FALSE(Collect(game));
        game.Away(10 * 3600);
        EXPECT_FALSE(Collect(game));
    }
    EXPECT_EQ(game.Assets().Gold, kTenHours);

    game.Away(600);
    EXPECT_TRUE(Collect(game));
    EXPECT_EQ(game.Assets().Gold, kTenHours + 3'000);

    // The date set back while the game is in front: the ten minutes played since are not paid
    // again once it is put right.
    game.Wait(600);
    game.Clock().ShiftWall(-10 * 3600);
    game.Away(10 * 3600);
    EXPECT_FALSE(Collect(game));
}

TEST(OfflineReward, NoHourIsGainedOrLostInANewTimeZone) {
    TimeZone zone(TimeZone::kLondon);
    // What the same absence pays in one zone; nothing for none.
    const auto goldAfter = [&](const char* left, const char* arrived, int later) {
        const TempDir folder;
        const auto game = Travel(folder, zone, left, arrived, later);
        return Collect(*game) ? game->Assets().Gold : BigInteger();
    };
    for (const int later : {0, 2 * 3600}) {
        SCOPED_TRACE(later);
        const BigInteger stayed = goldAfter(TimeZone::kLondon, TimeZone::kLondon, later);
        EXPECT_EQ(stayed == BigInteger(), later == 0);
        EXPECT_EQ(goldAfter(TimeZone::kLondon, TimeZone::kBerlin, later), stayed);
        EXPECT_EQ(goldAfter(TimeZone::kBerlin, TimeZone::kLondon, later), stayed);
    }
}

TEST(OfflineReward, ARewardLeftOnScreenIsOfferedAgainAtTheNextStartAndPaidOnce) {
    TimeZone zone(TimeZone::kLondon);
    // Two cars of level 3 earn 22 gold a second: ten hours away pay 253,440, and two minutes
    // more 792, ten more 3,960.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "quit" : "ended without a word");
        const TempDir folder;
        const auto leave = [&](GarageGame& game) {
            if (told) return game.Quit();
            EndWithoutAWord(game, folder, engine::Preferences::All());
        };
        zone.Set(TimeZone::kLondon);
        int64_t leftMs = 0;  // When the save last counted the time.
        int64_t loadMs = 0;  // From the start to the garage.
        {
            GarageGame game(SavedGarage{.cars = {3, 3}}, {.launch = {.dataDir = folder.Path()}});
            loadMs = game.Clock().WallMs() - engine::VirtualClock::kDefaultWallMs;
            game.Away(36'000);
            leftMs = game.Clock().WallMs();
            game.WaitFor("OffLineRewardForm/BtnGetReward");
            // A tap whose frame never reached the save leaves it as it is here.
            if (told) leftMs = game.Clock().WallMs();
            leave(game);
        }
        zone.Set(TimeZone::kBerlin);
        LogWatch log;
        const auto twoMinutesLater = [&] {
            return drive::Setup{.launch = {.dataDir = folder.Path()},
                                .wallMs = leftMs + 120'500 - loadMs};
        };
        {
            GarageGame game(twoMinutesLater());
            game.WaitFor("OffLineRewardForm/BtnGetReward");
            EXPECT_EQ(log.Take("additionAward254232"), 1);

            // The clock toggled adds nothing; time away while it is shown adds to the one form.
            game.Away(-3'600);
            EXPECT_EQ(log.Take("No time away is paid until"), 1);
            game.Away(3'600);
            EXPECT_EQ(log.Take("additionAward254232"), 2);
            game.Away(600);
            EXPECT_EQ(log.Take("additionAward258192"), 1);
            EXPECT_FALSE(game.Shows("OffLineRewardForm#2"));
            game.Expect("OffLineRewardForm", "258.19K");
            const BigInteger before = game.Assets().Gold;
            game.Tap("OffLineRewardForm/BtnGetReward");
            // And what the two cars earn meanwhile.
            EXPECT_GE(game.Assets().Gold - before, 258'192);
            EXPECT_LE(game.Assets().Gold - before, 258'192 + 2 * 44);

            game.Away(-36'000);
            EXPECT_FALSE(Collect(game));
            game.Away(36'000);
            EXPECT_FALSE(Collect(game));
            EXPECT_EQ(log.Take("No time away is paid until"), 1);
            leftMs = game.Clock().WallMs();
            leave(game);
        }
        GarageGame game(twoMinutesLater());
        const BigInteger before = game.Assets().Gold;
        EXPECT_TRUE(Collect(game));
        EXPECT_LT(game.Assets().Gold - before, 2'000) << "Only the two minutes since.";
        log.Take("additionAward");
    }
}

TEST(OfflineReward, AReturnWhileTheFormIsOnItsWayPaysTheTimeAwayOnce) {
    GarageGame game(SavedGarage{.cars = {3, 3}});
    game.Away(36'000);
    game.Away(600);  // The form of the first return is still being loaded.
    game.Wait(1);
    const BigInteger before = game.Assets().Gold;
    while (game.Shows("OffLineRewardForm/BtnGetReward")) {
        game.Tap("OffLineRewardForm/BtnGetReward");
        game.Wait(1);
    }
    // Ten hours and ten minutes of two cars earning 22 gold a second, less the part of a second
    // played between the two, and what they earn meanwhile.
    EXPECT_GE(game.Assets().Gold - before, 257'400 - 22);
    EXPECT_LE(game.Assets().Gold - before, 257'400 + 20 * 44);
}

TEST(OfflineReward, TheTimePlayedBeforeAnEndWithoutAWordIsNotPaidAsTimeAway) {
    const TempDir folder;
    int64_t leftMs = 0;
    {
        GarageGame game(SavedGarage{.cars = {3, 3}}, {.launch = {.dataDir = folder.Path()}});
        game.Away(1);
        game.Wait(600);
        leftMs = game.Clock().WallMs();
        EndWithoutAWord(game, folder, engine::Preferences::All());
    }
    GarageGame game(drive::Setup{.launch = {.dataDir = folder.Path()}, .wallMs = leftMs + 120'000});
    const BigInteger before = game.Assets().Gold;
    EXPECT_TRUE(Collect(game));
    // Two minutes and at most the last one played, at half the income, and what the cars earn
    // meanwhile; not the twelve minutes since the game was last left.
    EXPECT_LE(game.Assets().Gold - before, EconomyManager::Instacne().ProductionSpeed * 100);
}

TEST(OfflineReward, TheTimeAwayBeforeAStartOutlastsAPauseOrAnEndOnTheLoadingScreen) {
    constexpr int kAway = 478;   // Before the start.
    constexpr int kLater = 300;  // Away on the loading screen, or until the next start.
    // A speed-up bought as the player left ends this long into the later time away.
    constexpr int kSpedUpLater = 100;
    enum class Leave { Pause, Quit, EndWithoutAWord };
    constexpr const char* kLeft[] = {"paused", "quit", "ended without a word"};
    for (const Leave leave : {Leave::Pause, Leave::Quit, Leave::EndWithoutAWord}) {
        SCOPED_TRACE(kLeft[static_cast<int>(leave)]);
        const TempDir folder;
        const auto startingAt = [&](int64_t wallMs) {
            return drive::Setup{.launch = {.dataDir = folder.Path()}, .wallMs = wallMs};
        };
        int64_t startMs = 0;
        {
            GarageGame game(SavedGarage{.cars = {3, 3}},
                            startingAt(engine::VirtualClock::kDefaultWallMs));
            game.Assets().ExcuteSpeedUp(kAway + kSpedUpLater);
            startMs = game.Clock().WallMs() + kAway * 1000;
            game.Quit();
        }
        std::unique_ptr<drive::Driver> game = std::make_unique<drive::Driver>(startingAt(startMs));
        game->WaitFor("LoadingForm");
        ASSERT_FALSE(GarageIsUp());
        // The loading screens on the way, which are played, and may count as away no more.
        int64_t loadingMs = 0;
        if (leave == Leave::Pause) {
            game->Away(kLater);
            loadingMs = -kLater * 1000;
        } else {
            loadingMs = game->Clock().WallMs() - startMs;
            startMs = game->Clock().WallMs() + kLater * 1000;
            if (leave == Leave::Quit)
                game->Quit();
            else
                EndWithoutAWord(*game, folder, engine::Preferences::All());
            game = std::make_unique<GarageGame>(startingAt(startMs));
        }
        ASSERT_TRUE(game->WaitUntil(GarageIsUp));
        loadingMs += game->Clock().WallMs() - startMs;
        game->Wait(1);
        const auto offered =
            PrefsUtility::GetOfferedTimeAway().value_or(PrefsUtility::OfferedTimeAway{});
        const int loading = static_cast<int>((loadingMs + 999) / 1000);
        EXPECT_GE(offered.seconds, kAway + kLater);
        EXPECT_LE(offered.seconds, kAway + kLater + loading);
        // Less what was played of the speed-up before the pause or the end.
        EXPECT_GE(offered.spedUp, kAway + kSpedUpLater - 1);
        EXPECT_LE(offered.spedUp, kAway + kSpedUpLater);

        const BigInteger before = GarageGame::Assets().Gold;
        game->Tap("OffLineRewardForm/BtnGetReward");
        // Two cars of level 3 earn 22 gold a second, three times that sped up, and half of it for
        // the first hour away; and a payout meanwhile.
        const int reward = 11 * (offered.seconds - offered.spedUp) + 33 * offered.spedUp;
        EXPECT_GE(GarageGame::Assets().Gold - before, reward);
        EXPECT_LE(GarageGame::Assets().Gold - before, reward + 2 * 44);

        // Paid once: the next time away pays for itself alone.
        game->Away(120);
        EXPECT_EQ(OfferedSeconds(), 120);
        EXPECT_TRUE(Collect(*game));
        EXPECT_EQ(game->Errors(), std::vector<std::string>());
    }
}
