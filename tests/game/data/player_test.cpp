#include <gmock/gmock.h>

#include <climits>

#include "engine/host/preferences.h"
#include "game/data/events/event_manager.h"
#include "game/data/events/player_events.h"
#include "game/data/links.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/player/salvage.h"
#include "game/data/player/save_needs.h"
#include "game/data/player/storage_tool.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "platform/ads/ad.h"
#include "tests/support/launch_stage.h"
#include "tests/support/time_zone.h"
#include "tools/drive/driver.h"

namespace {

using Bastrel::Mod;
using engine::DateTime;
using engine::Decimal;
using engine::Format;
using engine::Preferences;
using engine::PreferenceValues;
using testing::ElementsAre;
using namespace PrefsUtility;

// Asked for on each use and not kept, so no reference outlives its game where a test starts a
// second one.
PlayerDataModule& Player() { return PlayerDataModule::Get(); }
PlayerAssetsDataModule& Assets() { return PlayerAssetsDataModule::Get(); }

/// Stands in for the garage, and writes down what the player's data tells it.
struct Witness final : engine::Object, GarageLink {
    // Needs the event module, so the tests make a Witness only after the launch.
    Witness() {
        current = {*this, *this};
        Mod::Event->Subscribe(this, &Witness::OnCar);
        Mod::Event->Subscribe(this, &Witness::OnLevel);
        Mod::Event->Subscribe(this, &Witness::OnExp);
        Mod::Event->Subscribe(this, &Witness::OnCurrency);
    }

    // Saving the parking asks here for the pieces, so a test sets board before it calls
    // SaveCarParkingData.
    void ListPieces(ParkingData& into) const override { into = board; }
    void RefreshIcome() override { heard.push_back("income"); }
    void OpenForm(UIFormId form) override { heard.push_back(Format("form {0}", form)); }
    void OnCar(const OnGetNewCarEventArg& e) { heard.push_back(Format("car {0}", e.Level)); }
    void OnLevel(const LevelUpgradeEventArg& e) { heard.push_back(Format("level {0}", e.Level)); }
    void OnExp(const ExpAddEventArg&) { heard.push_back("exp"); }
    void OnCurrency(const OnCurrencyChangeEventArg& e) {
        heard.push_back(e.GoldNum + "/" + e.DiamondNum);
    }

    // Ticks first, so that events still waiting are heard, and then empties the list: each call
    // returns only what came since the one before.
    std::vector<std::string> Take() {
        Mod::Event->Tick();
        return std::exchange(heard, {});
    }

    ParkingData board;
    std::vector<std::string> heard;
};

TEST(PlayerData, StoresItsRecordsAsTheseExactTexts) {
    LaunchStage stage;
    // Set before the launch, which reads it. The fields stand in another order than in the text
    // expected below, so that text shows the order of the writer.
    SetPlayData(
        R"({ "exp": "1250", "lvl": 3, "maxcar": 5, "selectCar": 1, "buyCar": 1, "gameLevel": 1 })");
    stage.LaunchToSceneSwitch();
    Witness garage;
    Player().SetCarSelected(5);
    Player().SetCurrentCar(4);
    Player().SetGameLevel(2);
    Assets().Gold = 15000;
    // A new player has one diamond, so the stored number becomes 3.
    Assets().AddDiamond(2);
    Assets().SaveAddtionData();
    // Only the video box appears in the text expected below; the gift box is not stored.
    garage.board = {{{5, 4}}, {{BoxType::Gift, 1, 3}, {BoxType::Video, 2, 0}}};
    Assets().SaveCarParkingData();

    EXPECT_EQ(Preferences::GetString("player_local_data"),
              R"({"lvl":3,"exp":"1250","maxcar":5,"selectCar":5,"buyCar":4,"gameLevel":2})");
    EXPECT_EQ(Preferences::GetString("player_currency_data"),
              R"({"m_CurrencyData":[{"type":0,"num":"15000"},{"type":1,"num":"3"}]})");
    EXPECT_EQ(Preferences::GetString("player_addtion_data"),
              R"({"m_AddtionData":[{"type":0,"level":1000},{"type":1,"level":2000}]})");
    EXPECT_EQ(
        Preferences::GetString("player_car_parking_data"),
        R"({"carDatas":[{"level":5,"index":4}],"boxDatas":[{"type":1,"level":2,"index":0}]})");
}

TEST(PlayerData, SurvivesARestart) {
    // Outlives both games, so the second finds the files of the first.
    const TempDir folder;
    // The driver is destroyed when the lambda returns, so the next call is a restart. A failed
    // ASSERT leaves only the lambda: its act is skipped, but the test goes on.
    const auto play = [&](auto act) {
        drive::Driver game({.launch = {.dataDir = folder.Path()}});
        game.Frames(2);
        ASSERT_TRUE(game.WaitUntil(LaunchStage::IsIn<SwitchSceneProcedure>));
        act();
    };
    // A number of 41 digits, beyond a 64-bit integer and beyond Decimal, so it survives only if it
    // is stored digit by digit.
    const auto fortune = engine::BigInteger::PowerOfTen(40);
    play([&] {
        EXPECT_TRUE(Player().IsAppFirstLaunch());
        EXPECT_EQ(Assets().Gold.ToString(), CommonDataUtility::Get(CommonDataID::DefGold));
        Witness garage;
        garage.board.carDatas = {{2, 3}};
        Assets().SaveCarParkingData();
        Player().OnCarMerged(2);
        // Adds the difference, so the sum is exactly the fortune whatever the player began with.
        Assets().AddGold(fortune - Assets().Gold);
        Assets().AddtionLevelUp(AddtionType::CarSale);
        Assets().ExcuteSpeedUp(600);
    });
    play([&] {
        EXPECT_EQ(GetLaunchCount(), 2);
        EXPECT_EQ(Player().MaxCar(), 2);
        EXPECT_EQ(Assets().Gold, fortune);
        // The upgrade of car sales starts at level 2000, and the first game raised it once.
        EXPECT_EQ(Assets().CarSaleLevel(), 2001);
        EXPECT_EQ(Assets().CarDatas().at(0).index, 3);
        EXPECT_TRUE(Assets().CheckSpeedUp());
    });
}

TEST(PlayerData, KeepsWhatIsSoundOfADamagedSave) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    // Numbers longer than any garage earns, whose sums would hold up every frame.
    const std::string endless(Salvage::kMostDigits + 1, '9');
    const std::string endlessGold =
        Format(R"({"m_CurrencyData":[{"type":0,"num":"{0}"}]})", endless);
    const std::string endlessExp = Format(
        R"({"lvl":2,"exp":"{0}","maxcar":2,"selectCar":2,"buyCar":1,"gameLevel":3})", endless);
    std::string endlessBoard = R"({"carDatas":[{"level":1,"index":0})";
    // Each piece is well formed; it is the length of the whole text that goes over the limit.
    while (std::ssize(endlessBoard) <= Salvage::kMostTextBytes)
        endlessBoard += R"(,{"level":1,"index":0})";
    endlessBoard += R"(],"boxDatas":[]})";
    // Sound fields survive beside damaged ones: in the first case selectCar stays 7 while maxcar
    // falls from 99 to 31 and exp from -4 to 0. A text cut short gives a new player's record. Too
    // many diamonds stop at 2147483647, the largest 32-bit int, and an upgrade that is missing is
    // added at its first level.
    const struct {
        std::string_view key;
        // On the board, the car at index 40 moves to 1, because the car of level 3 holds 0, and
        // the car of level 50 is dropped. Among the waiting boxes, the one of level 50 is dropped
        // too, and type 7 with index 2 becomes type 2 with index -1.
        std::string stored, mended;
    } cases[] = {
        {Key_Player, R"({"lvl":"x","exp":"-4","maxcar":99,"selectCar":7,"buyCar":0})",
         R"({"lvl":1,"exp":"0","maxcar":31,"selectCar":7,"buyCar":1,"gameLevel":1})"},
        {Key_Player, R"({"lvl":3,"ex)",
         R"({"lvl":1,"exp":"0","maxcar":1,"selectCar":1,"buyCar":1,"gameLevel":1})"},
        {Key_Currency, R"({"m_CurrencyData":[{"type":0,"num":"-5"}]})",
         R"({"m_CurrencyData":[{"type":0,"num":"0"},{"type":1,"num":"1"}]})"},
        {Key_Currency, R"({"m_CurrencyData":[{"type":1,"num":"9999999999"},{"type":0,"num":"7"}]})",
         R"({"m_CurrencyData":[{"type":0,"num":"7"},{"type":1,"num":"2147483647"}]})"},
        {Key_Addtion, R"({"m_AddtionData":[{"type":0,"level":1002}]})",
         R"({"m_AddtionData":[{"type":0,"level":1002},{"type":1,"level":2000}]})"},
        {Key_Addtion, R"({"m_AddtionData":[{"type":0,"level":7},{"type":1,"level":2001}]})",
         R"({"m_AddtionData":[{"type":0,"level":1000},{"type":1,"level":2001}]})"},
        {Key_Parking,
         R"({"carDatas":[{"level":2,"index":40},{"level":50,"index":0},{"level":3,"index":0}],"boxDatas":[]})",
         R"({"carDatas":[{"level":2,"index":1},{"level":3,"index":0}],"boxDatas":[]})"},
        {Key_Parking, "[]", R"({"carDatas":[{"level":1,"index":1}],"boxDatas":[]})"},
        {Key_Waiting_Boxes,
         R"({"boxDatas":[{"type":1,"level":50,"index":-1},{"type":7,"level":3,"index":2},{"type":1,"level":4,"index":-1}]})",
         R"({"boxDatas":[{"type":2,"level":3,"index":-1},{"type":1,"level":4,"index":-1}]})"},
        {Key_SpeedUp_Time, "2024:13:45 late", ""},
        {Key_Currency, endlessGold,
         Format(R"({"m_CurrencyData":[{"type":0,"num":"{0}"},{"type":1,"num":"1"}]})",
                CommonDataUtility::Get(CommonDataID::DefGold))},
        {Key_Parking, endlessBoard, R"({"carDatas":[{"level":1,"index":1}],"boxDatas":[]})"},
        {Key_Player, endlessExp,
         R"({"lvl":2,"exp":"0","maxcar":2,"selectCar":2,"buyCar":1,"gameLevel":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Preferences::SetString(c.key, c.stored);
        // Both modules read again, as the cases belong to one or the other.
        Player().InitFromLocal();
        Assets().InitFromLocal();
        EXPECT_EQ(Preferences::GetString(c.key), c.mended);
        // The damaged text is kept under a second key. Several cases share a key, so a later one
        // has to replace the copy of the earlier.
        EXPECT_EQ(Preferences::GetString(Format("{0}_damaged", c.key)), c.stored);
        // Take also removes the lines it counts, or the next case of the same key would count this
        // warning again.
        EXPECT_EQ(stage.log.Take(Format("'{0}' was damaged", c.key)), 1);
    }
}

// What the launch asks of the tables for the save reads the save as it is, and leaves its mending,
// and the warnings of it, to the data modules.
TEST(PlayerData, WhatTheSaveNeedsOfTheTablesIsReadWithoutMendingIt) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    // Two numbers where texts belong, a text cut short, and a level of 999, just below the 1000
    // where that upgrade starts.
    Preferences::SetInt(Key_Player, 12);
    Preferences::SetString(Key_Parking, R"({"carDatas":[{"level":"x","index":2}],"boxDa)");
    Preferences::SetInt(Key_Waiting_Boxes, 3);
    Preferences::SetString(Key_Addtion, R"({"m_AddtionData":[{"type":0,"level":999}]})");
    const PreferenceValues before = Preferences::All();
    for (const std::string_view table : {"Car_car", "Level_level", "Addtion_addtion"})
        EXPECT_EQ(SaveNeeds::Lacking(table), "") << table;
    // Comparing the whole store also catches a key that was added, such as a copy of the damage.
    EXPECT_EQ(Preferences::All(), before);
}

TEST(PlayerData, AValueOfTheWrongKindIsDamageThatIsReplaced) {
    LaunchStage stage;
    // Set before the launch, so the launch itself meets the damage.
    Preferences::SetInt(Key_Currency, 123'456'789);
    Preferences::SetString("guide_state", "3");
    stage.LaunchToSceneSwitch();
    EXPECT_EQ(Assets().Gold.ToString(), CommonDataUtility::Get(CommonDataID::DefGold));
    // The text "3" is not converted to the number 3; the state starts again at 0.
    EXPECT_EQ(GetGuideState(), 0);
    const struct {
        std::string key;
        // The copy has to keep the kind of the old value too: a number stays a number and a text
        // stays a text.
        engine::PreferenceValue old;
    } cases[] = {{std::string(Key_Currency), int64_t{123'456'789}}, {"guide_state", "3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Preferences::All().at(c.key + "_damaged"), c.old) << c.key;
        EXPECT_EQ(stage.log.Take("'" + c.key + "' was damaged"), 1) << c.key;
    }
    Witness garage;
    Assets().AddGold(5);
    // The default gold is 600, so 5 more make 605. The key holds a text again and takes further
    // changes.
    EXPECT_THAT(Preferences::GetString(Key_Currency), testing::HasSubstr("\"num\":\"605\""));
}

TEST(PlayerData, GainsOneLevelAMergeAndNonePastTheLast) {
    LaunchStage stage;
    // The experience is meant to exceed the cost of one level by far, so that a merge which went
    // on levelling would show.
    SetPlayData(R"({"lvl":1,"exp":"1000000","maxcar":1,"selectCar":1,"buyCar":1,"gameLevel":1})");
    stage.LaunchToSceneSwitch();
    Witness garage;
    Player().OnCarMerged(2);
    EXPECT_THAT(garage.Take(), ElementsAre("form 4", "car 2", "level 2"));
    // What is left is the old experience plus the supply of car 2, less the cost of level 1.
    EXPECT_EQ(Player().EXP(), 1'000'000 + TableOf<Car_car>()[2]->Exp_supply -
                                  NumberUtility::Instance().GetLevelExp(1));

    const Level_level& last = *TableOf<Level_level>().Max();
    SetPlayData(
        Format(R"({{"lvl":{0},"exp":"{1}","maxcar":9,"selectCar":1,"buyCar":1,"gameLevel":1}})",
               last.Id, last.Exp));
    Player().InitFromLocal();
    Player().OnCarMerged(2);
    // No "level" at the last level, and no "form" or "car" either, since car 2 is not new to a
    // player whose highest is 9.
    EXPECT_THAT(garage.Take(), ElementsAre("exp"));
    EXPECT_EQ(Player().LVL(), last.Id);
}

TEST(PlayerAssets, SpendsOnlyWhatIsThereAndStopsAtTheLastUpgrade) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    Witness garage;
    // Setting Gold directly announces nothing, as the list below shows.
    Assets().Gold = 99;
    // One more than there is, of gold here and of diamonds next: both are refused whole and
    // without an event. The exact amounts after them go through and leave zero, heard as "0/1" and
    // then "0/0".
    Assets().ExpendGold(100);
    Assets().ExpendDiamond(2);
    Assets().ExpendGold(99);
    Assets().ExpendDiamond(1);
    EXPECT_THAT(garage.Take(), ElementsAre("0/1", "0/0"));

    // The steps past the last row of the table have to change nothing.
    for (int i = 0; i < 1000; ++i) Assets().AddtionLevelUp(AddtionType::CarSale);
    EXPECT_EQ(Assets().CarSaleLevel(), TableOf<Addtion_addtion>().Max()->Id);
    // The other upgrade is still at its first level, so the two are counted apart.
    EXPECT_EQ(Assets().ProductionUpLevel(), 1000);
}

TEST(PlayerAssets, ASecondSpeedUpLengthensTheFirst) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    Witness garage;
    Assets().ExcuteSpeedUp(600);
    stage.Clock().ShiftWall(500);
    Assets().ExcuteSpeedUp(300);
    // Of the first 600 seconds 100 are left, and the second call adds 300.
    EXPECT_EQ(Assets().SpeedUpRestSec(), 400);
    // One second more than the rest. Once the time is over, the rest reads -1 and not a growing
    // negative number.
    stage.Clock().ShiftWall(401);
    EXPECT_FALSE(Assets().CheckSpeedUp());
    EXPECT_EQ(Assets().SpeedUpRestSec(), -1);

    Assets().EndSpeedUp();
    Assets().ExcuteSpeedUp(60);
    // Starts from its own 60 seconds, with nothing carried over from the one that ended.
    EXPECT_EQ(Assets().SpeedUpRestSec(), 60);
    // One entry for each of the three starts and the one end.
    EXPECT_EQ(garage.Take().size(), 4u);
}

TEST(PlayerAssets, LeavingIsNotedUnlessAVideoCausesIt) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    // The video comes first, while no time is stored yet. In the other order the key would still
    // be there from the ordinary pause.
    for (const bool video : {true, false}) {
        AD::Instance().ADShow = video;
        stage.host.SetPaused(true);
        EXPECT_EQ(Preferences::Has("player_offline_time"), !video);
        stage.Clock().ShiftWall(90);
        stage.host.SetPaused(false);
    }
    // The time was noted at the pause, and the clock moved 90 seconds before the game went on.
    EXPECT_EQ((DateTime::UtcNow() - GetOffLineTime()).TotalSeconds(), 90);
}

TEST(Prefs, CountStreaksAndDailyTasks) {
    Stage stage;
    std::vector<int> streaks;
    for (const bool won : {true, true, false, false, true}) {
        SetWinNum(won);
        streaks.push_back(GetWinNum());
    }
    // Wins count up from 1 and losses down from -1. A changed result starts the other count
    // afresh: a loss after two wins gives -1, not 1.
    EXPECT_THAT(streaks, ElementsAre(1, 2, -1, -2, 1));

    const DateTime start = GetDailyTaskInfo().DailyStart;
    SetDailyWinGame();
    SetDailyWinGameFinish();
    EXPECT_TRUE(GetDailyTaskInfo().IfWinFinish);
    // Past a full day, so the reset falls on the next one.
    stage.Clock().ShiftWall(25 * 3600);
    ResetDailyTask(1);
    const DailyTaskInfo next = GetDailyTaskInfo();
    // The reset keeps the first start and takes over the count it is given; only the wins and the
    // finish mark are cleared.
    EXPECT_EQ(next.DailyStart, start);
    EXPECT_EQ(next.DailyCount, 1);
    EXPECT_EQ(next.DailyWinCount, 0);
    EXPECT_FALSE(next.IfWinFinish);
}

TEST(Prefs, StoredTimesReadAsTheSameMomentInAnyZone) {
    Stage stage;
    TimeZone zone(TimeZone::kBerlin);
    const DateTime now = DateTime::UtcNow();
    SetOffLineTime();
    SetBeginSpeedUp(60);
    const DateTime dayStart = GetDailyTaskInfo().DailyStart;
    // The stage's clock stands at noon UTC, which is 14:00 in Berlin in summer. The offset of 7200
    // seconds stored beside the text is what makes it the same moment in another zone.
    EXPECT_EQ(Preferences::GetString("player_offline_time"), "2026:06:15 14:00:00.000");
    EXPECT_EQ(Preferences::GetInt("player_offline_time_offset"), 7200);

    zone.Set(TimeZone::kLondon);
    DateTime begin;
    int length = 0;
    // The out parameters mean something only when this returns true.
    ASSERT_TRUE(GetSpeedUpTime(begin, length));
    EXPECT_EQ(begin, now);
    EXPECT_EQ(GetOffLineTime(), now);
    EXPECT_EQ(GetDailyTaskInfo().DailyStart, dayStart);

    // Across the change to summer time, which comes five minutes after now.
    zone.Set("XST-1XDT,M6.3.1/13:05,M10.5.0/3");
    // Now is 13:00 in this zone, one hour ahead of UTC, and its clocks go forward at 13:05 on the
    // third Monday of June, which is this day.
    SetOffLineTime();
    stage.Clock().ShiftWall(600);
    // The local clock goes from 13:00 to 14:10. Taking local times from each other would give 4200
    // seconds.
    EXPECT_EQ((DateTime::UtcNow() - GetOffLineTime()).TotalSeconds(), 600);

    // The furthest zones that a host can be set to.
    for (const char* far : {"ABC-24:59:59", "ABC+24:59:59"}) {
        // In this notation a minus sign means ahead of UTC. The offsets are 89,999 seconds either
        // way, more than a day.
        zone.Set(far);
        SetOffLineTime();
        const DateTime left = DateTime::UtcNow();
        zone.Set(TimeZone::kLondon);
        EXPECT_EQ(GetOffLineTime(), left) << far;
    }
    // The extreme offsets have to pass as sound, not be mended away.
    EXPECT_EQ(stage.log.Take("damaged"), 0);
}

TEST(Prefs, AStoredTimeWithoutItsOffsetReadsInTheZoneOfNow) {
    Stage stage;
    TimeZone zone(TimeZone::kLondon);
    const DateTime noon(2026, 6, 15, 12);
    Preferences::SetString("player_offline_time", "2026:06:15 13:00:00.000");
    Preferences::SetString("daily_start", "06/15/2026 13:00:00");
    // 13:00 in London is British summer time, one hour ahead, hence noon UTC.
    EXPECT_EQ(GetOffLineTime(), noon);
    EXPECT_EQ(GetDailyTaskInfo().DailyStart, noon);
    // Read so once, they stay that moment in the next zone.
    zone.Set(TimeZone::kBerlin);
    // Read afresh in Berlin's zone, the same text would give 11:00 UTC.
    EXPECT_EQ(GetDailyTaskInfo().DailyStart, noon);
    // The text itself is left as it was.
    EXPECT_EQ(Preferences::GetString("daily_start"), "06/15/2026 13:00:00");

    const std::string offset = "player_offline_time_offset";
    // A number beyond the furthest zone, the lowest int, and a text. The plus signs turn the
    // lambdas into function pointers, which gives the list one element type.
    for (const auto damage : {+[](std::string_view key) { Preferences::SetInt(key, 100'000); },
                              +[](std::string_view key) { Preferences::SetInt(key, INT_MIN); },
                              +[](std::string_view key) { Preferences::SetString(key, "east"); }}) {
        damage(offset);
        // With its offset lost, the text is read in Berlin's time: 13:00 less two hours.
        EXPECT_EQ(GetOffLineTime(), DateTime(2026, 6, 15, 11)) << "in the zone of now";
        EXPECT_EQ(stage.log.Take("'player_offline_time_offset' was damaged"), 1);
        // Mended to Berlin's offset, so the next read finds a sound one.
        EXPECT_EQ(Preferences::GetInt(offset), 7200);
    }
}

TEST(RacePlayer, AnnouncesMoneyWhichNeitherOverflowsNorGoesNegative) {
    Stage stage;
    struct {
        void OnMoney(Decimal before, const Decimal& change) {
            heard.push_back(Format("{0} {1}", before, change));
        }
        std::vector<std::string> heard;
    } bar;
    EventManager::Add(EventEnum::RefreshOwnMoneyText, &bar, &decltype(bar)::OnMoney);
    PlayerData_zelk player;
    // The player starts with 20,000. The event carries the old amount and the change asked for,
    // but the balance stops at 0, which is what the next event reports as its old amount.
    player.ConsumeMoney(30000);
    player.ChangeMoney(10);
    // Set directly, which announces nothing.
    player.nOwnMoney = Decimal::Max() - 3;
    // Only 3 fit below the maximum, so the event reports 3 and not 10. The call after it changes
    // nothing and is not announced.
    player.ChangeMoney(10);
    player.ChangeMoney(10);
    EXPECT_THAT(bar.heard, ElementsAre("20000 -30000", "0 10", "79228162514264337593543950332 3"));
}

TEST(RacePlayer, ComesBackFromItsFile) {
    Stage stage;
    PlayerData_zelk saved;
    saved.nOwnMoney = Decimal::Parse("12.50");
    saved.buyItemDic[3] = 4;
    // Beyond the range of the map level, which comes out as 3000 below.
    saved.SetIMapLevel(5000);
    saved.SetFlag(PlayerData_zelk::m_PlaySound, false);
    saved.SaveData();
    // Lets the stage run on, so that a write which SaveData only began has time to end before the
    // file is read.
    stage.Wait(1);

    PlayerData_zelk loaded;
    Tools::StorageTool::LoadClassFromLocal(loaded);
    EXPECT_EQ(loaded.nOwnMoney, saved.nOwnMoney);
    EXPECT_EQ(loaded.buyItemDic, saved.buyItemDic);
    EXPECT_EQ(loaded.signInTime, saved.signInTime);
    EXPECT_EQ(loaded.IMapLevel(), 3000);
    // Only the sound was switched off; the other flag has to keep its default.
    EXPECT_TRUE(!loaded.PlaySound() && loaded.IsShake());
}

}  // namespace
