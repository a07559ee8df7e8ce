// What a start does with a read-write store that it cannot read now, or that holds a damaged
// record or asset: only bytes read and found damaged leave the store.

#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "framework/resource/resource_mod.h"
#include "game/data/player/prefs_utility.h"
#include "game/data/tables/rows.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/failing_reads.h"
#include "tests/support/in_the_way.h"
#include "tests/support/log_watch.h"
#include "tests/support/store_files.h"
#include "tests/support/table_bytes.h"

namespace {

using Bastrel::Mod;

bool IsShipped(std::string_view bundle) {
    return Mod::Resource->BundleInfos.at({std::string(bundle), ""}).StorageInReadOnly;
}

// A disk that fails a read once, or from a read on: the start plays on the shipped copies, and a
// later one that can read the store uses it again.
TEST(Launch, AReadOfTheStoreThatFailsLeavesItAsItIsForALaterStart) {
    const TempDir store;
    WriteStore(store, {{"tables", NewerBundle("tables")}, {"forms", NewerBundle("forms")}});
    const auto before = StoreChecksums(store.Path());
    const struct {
        const char* file;
        int at;
        int error;
        bool forGood;
        const char* warning;
    } cases[] = {
        {"version.dat", 1, EIO, true, "Read write version list load error"},
        {"list.dat", 1, EIO, true, "Read write resources list load error"},
        {"tables.dat", 1, EIO, false, "The bundle 'tables' in the read-write store cannot be read"},
        {"tables.dat", 3, ENOMEM, false,
         "The bundle 'tables' in the read-write store cannot be read"},
        {"tables.dat", 10, EIO, false,
         "The bundle 'tables' in the read-write store cannot be read"},
        {"tables.dat", 17, EIO, true, "The bundle 'tables' in the read-write store cannot be read"},
        {"forms.dat", 4, EIO, false, "The bundle 'forms' in the read-write store cannot be read"},
    };
    for (const auto& c : cases) {
        const std::string trace = std::string(c.file) + " " + std::to_string(c.at);
        SCOPED_TRACE(trace);
        const GameRun played =
            PlayWithFailingReads(std::string("wait-for MenuForm\nexpect-log \"") + c.warning + "\"",
                                 store.Path(), {store / c.file, c.at, c.error, c.forGood});
        EXPECT_EQ(played.exitCode, 0) << played.output;
        EXPECT_THAT(played.output,
                    testing::HasSubstr(engine::Format("[failing reads] read {0} of '{1}' fails",
                                                      c.at, store / c.file)));
        EXPECT_EQ(StoreChecksums(store.Path()), before);
    }
    const LogWatch quiet;
    GarageGame again({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
    EXPECT_FALSE(IsShipped("tables"));
    EXPECT_FALSE(IsShipped("forms"));
}

// A record that repeats an id, or is cut short, costs that record; the table of the store gives
// way only when what it keeps lacks what the launch needs, or its records cannot all be read. A
// copy that gives way for what it holds, whole by its list, is kept for a later start.
TEST(Launch, ADamagedRecordOfAStoreTableCostsOnlyThatRecord) {
    const engine::Bytes cars = ShippedTable("Car_car");
    const TableBytes firstOffers = TableBytes(3).Row({1, 4021, 4022, 1, 20, 1800});
    const auto shortRow = [](std::string_view table) {
        return engine::Format(
            "The data table '{0}' keeps damaged rows with what can be read of them: 1, the first "
            "at byte",
            table);
    };
    const struct {
        const char* what;
        std::string_view table;
        engine::Bytes bytes;
        std::vector<std::string> logged;  ///< The warnings and errors of the table.
        const char* givingWay;  ///< Why the store's tables give way; none when they are used.
    } cases[] = {
        {"car 1 twice",
         "Car_car",
         WithRows(cars, TableBytes(1)
                            .Row({1, 3001, "999", 5, "8", 1, 0, 2, 920, 0.2f, 0.2f, 0.2f, 0.2f})
                            .bytes),
         {"The data table 'Car_car' passes over rows that repeat the id of an earlier row: 1, "
          "the first at byte"},
         nullptr},
        {"a short offer",
         "Exchange_exchange",
         TableBytes(firstOffers).Row({2, 4023, 4024}).Row({3, 4025, 4026, 1, 220, 28800}).bytes,
         {shortRow("Exchange_exchange")},
         nullptr},
        {"offers cut short",
         "Exchange_exchange",
         TableBytes(4)
             .Row({1, 4021, 4022, 1, 20, 1800})
             .Row({2, 4023, 4024, 1, 65, 7200})
             .Row({3, 4025, 4026, 1, 220, 28800})
             .bytes,
         {"Bytes is too small for 4 records of 'Exchange_exchange': they end after 3."},
         "The data table 'Exchange_exchange' is damaged: its records cannot all be read."},
        {"a short car",
         "Car_car",
         WithRows(cars, TableBytes(1).Row({32, 3032}).bytes),
         {shortRow("Car_car")},
         "The data table 'Car_car' lacks what the game needs: car 32 has '' where a whole number "
         "belongs."},
        {"no count",
         "Exchange_exchange",
         {},
         {"Bytes is invalid: the data table 'Exchange_exchange' has none."},
         "The data table 'Exchange_exchange' is damaged: its records cannot all be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir store;
        WriteStoreWithTable(store, c.table, c.bytes);
        const auto before = StoreChecksums(store.Path());
        {
            GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
            for (const std::string& logged : c.logged) game.ExpectLog(logged);
            if (c.givingWay)
                game.ExpectLog(std::string("The bundle 'tables' in the read-write store is not "
                                           "used at this start, and the shipped copy is used "
                                           "instead. Its file is kept as it is. ") +
                               c.givingWay);
            EXPECT_EQ(IsShipped("tables"), c.givingWay != nullptr);
            if (c.table == "Car_car" && !c.givingWay) {
                EXPECT_EQ(TableOf<Car_car>()[1]->Gold, "120");  // The first car 1.
            }
            game.Tap("BtnTimePop");
            game.Wait(1);
            game.Expect("Offer3", "Truck of gold");
        }
        EXPECT_EQ(StoreChecksums(store.Path()), before);
    }
}

/// The first rows of a shipped data table.
engine::Bytes FirstRows(std::string_view table, int count) {
    engine::Bytes bytes = ShippedTable(table);
    size_t end = 4;
    for (int row = 0; row < count; ++row) end += bytes[end] << 8 | bytes[end + 1];
    bytes.resize(end);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(count >> (24 - 8 * i));
    return bytes;
}

// The tables serve the save: one of the store that lacks what the save holds gives way to the
// shipped copy at that start, with one warning, and the save stays as it is, also for a start
// without the store. Only what the shipped copy lacks too is mended, as damage of the save is. A
// table of the store with fewer cars than merges make gives way already for what the game needs.
TEST(Launch, ATableOfTheStoreThatLacksWhatTheSaveHoldsGivesWayToTheShippedOne) {
    using namespace PrefsUtility;
    const auto player = [](int level, int highest, int chosen) {
        return engine::Format(
            R"({"lvl":{0},"exp":"0","maxcar":{1},"selectCar":{2},"buyCar":1,"gameLevel":1})", level,
            highest, chosen);
    };
    const auto fewerCars = [](int last) {
        return engine::Format(
            "The data table 'Car_car' lacks what the game needs: its cars end at car {0}, and "
            "merges make cars up to 31.",
            last);
    };
    const std::string firstCarOnly = R"({"carDatas":[{"level":1,"index":0}],"boxDatas":[]})";
    TableBytes firstCarAgain(30);
    for (int row = 0; row < 30; ++row)
        firstCarAgain.Row({1, 3001, "120", 5, "8", 1, 0, 2, 920, 0.2f, 0.2f, 0.2f, 0.2f});
    TableBytes fourSpaces(12);
    for (int level = 1; level <= 12; ++level) fourSpaces.Row({level, "100", 4, "10", 1});
    const struct {
        const char* what;
        std::string_view table;
        engine::Bytes bytes;
        std::map<std::string_view, std::string> save;
        std::string lacking;  ///< Why the store's tables give way.
        std::function<void()> expect;
        const char* passedOver = nullptr;  ///< The warning of the store's table, if any.
        bool isMended = false;             ///< The shipped table lacks it too.
    } cases[] = {
        {"a parked car",
         "Car_car",
         FirstRows("Car_car", 1),
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking,
           R"({"carDatas":[{"level":2,"index":0}],"boxDatas":[{"type":1,"level":2,"index":1}]})"}},
         fewerCars(1),
         [] {
             EXPECT_EQ(GarageGame::Pieces(), (std::vector{2, -2}));
             EXPECT_EQ(GarageGame::Player().MaxCar(), 2);
             EXPECT_EQ(GarageGame::Player().CarLevelSelected(), 2);
         }},
        {"cars that are all car 1",
         "Car_car",
         firstCarAgain.bytes,
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking, R"({"carDatas":[{"level":2,"index":0}],"boxDatas":[]})"}},
         fewerCars(1),
         [] { EXPECT_EQ(GarageGame::Pieces(), std::vector{2}); },
         "The data table 'Car_car' passes over rows that repeat the id of an earlier row: 29, the "
         "first at byte"},
        {"a waiting box",
         "Car_car",
         FirstRows("Car_car", 2),
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking, firstCarOnly},
          {Key_Waiting_Boxes, R"({"boxDatas":[{"type":1,"level":3,"index":-1}]})"}},
         fewerCars(2),
         [] {
             EXPECT_EQ(GarageGame::Pieces(), (std::vector{1, -3}));
         }},
        {"the highest and the chosen car",
         "Car_car",
         FirstRows("Car_car", 2),
         {{Key_Player, player(12, 3, 3)}, {Key_Parking, firstCarOnly}},
         fewerCars(2),
         [] {
             EXPECT_EQ(GarageGame::Player().MaxCar(), 3);
             EXPECT_EQ(GarageGame::Player().CarLevelSelected(), 3);
         }},
        {"the player's level",
         "Level_level",
         FirstRows("Level_level", 3),
         {{Key_Player, player(12, 2, 2)}, {Key_Parking, firstCarOnly}},
         "The data table 'Level_level' lacks level 12, which the save holds as the player's "
         "level.",
         [] { EXPECT_EQ(GarageGame::Player().LVL(), 12); }},
        {"the spaces of the player's level",
         "Level_level",
         fourSpaces.bytes,
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking, R"({"carDatas":[{"level":1,"index":6}],"boxDatas":[]})"}},
         "The data table 'Level_level' gives the player's level 12 only 4 parking spaces, and the "
         "save holds a car on space 6.",
         [] {
             EXPECT_EQ(GarageGame::Pieces(), (std::vector{0, 0, 0, 0, 0, 0, 1}));
         }},
        {"an upgrade",
         "Addtion_addtion",
         TableBytes(0).bytes,
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking, firstCarOnly},
          {Key_Addtion, R"({"m_AddtionData":[{"type":0,"level":1003},{"type":1,"level":2000}]})"}},
         "The data table 'Addtion_addtion' lacks step 1003 of the production upgrade, which the "
         "save holds as bought.",
         [] { EXPECT_EQ(GarageGame::Assets().ProductionUpLevel(), 1003); }},
        {"a car that the shipped table lacks too",
         "Car_car",
         ShippedTable("Car_car"),
         {{Key_Player, player(12, 2, 2)},
          {Key_Parking, R"({"carDatas":[{"level":1,"index":0},{"level":40,"index":1}]})"}},
         "The data table 'Car_car' lacks car 40, which the save holds for a parked car.",
         [] { EXPECT_EQ(GarageGame::Pieces(), std::vector{1}); },
         nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogWatch log;
        const TempDir store;
        WriteStoreWithTable(store, c.table, c.bytes);
        const auto before = StoreChecksums(store.Path());
        const std::function<void()> save = [&] {
            engine::Preferences::SetInt("guide_state", static_cast<int>(GuideState::None));
            for (const auto& [key, text] : c.save) engine::Preferences::SetString(key, text);
        };
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "with the store" : "without it");
            GarageGame game(
                {.launch = {.dataDir = store.Path()}}, start == 0 ? save : [] {});
            EXPECT_TRUE(IsShipped("tables"));
            c.expect();
            std::vector<std::string> damaged;
            for (const auto& [key, value] : engine::Preferences::All())
                if (key.ends_with("_damaged")) damaged.push_back(key);
            EXPECT_EQ(damaged, c.isMended
                                   ? std::vector<std::string>{"player_car_parking_data_damaged"}
                                   : std::vector<std::string>{});
            if (start == 0) {
                EXPECT_EQ(StoreChecksums(store.Path()), before);
                for (const char* file : {"version.dat", "list.dat", "tables.dat"})
                    std::filesystem::remove(store / file);
            }
        }
        EXPECT_EQ(log.Take(std::string("The bundle 'tables' in the read-write store is not used at "
                                       "this start, and the shipped copy is used instead. Its "
                                       "file is kept as it is. ") +
                           c.lacking),
                  1);
        if (c.passedOver) {
            EXPECT_EQ(log.Take(c.passedOver), 1);
        }
        EXPECT_EQ(log.Take("The saved 'player_car_parking_data' was damaged and is mended"),
                  c.isMended ? 1 : 0);
    }
}

/// A bundle of the store, with the bytes of one asset damaged inside a file that is whole by the
/// lists.
engine::Bytes WithDamaged(std::string_view bundle, std::string_view asset) {
    std::vector<engine::PackedAsset> assets = StoredAssets(bundle);
    engine::PackedAsset& damaged = AssetNamed(assets, asset);
    damaged.stored[damaged.stored.size() / 2] ^= 0x20;
    assets.push_back(engine::PackAsset("Newer", engine::FullTypeName(typeid(engine::TextAsset)),
                                       engine::AsBytes(std::string_view("newer"))));
    return BundleFile(assets);
}

// The garage's scene and its first form are loaded as the game starts, the other forms when they
// are opened.
TEST(Launch, AnAssetOfTheStoreThatCannotBeLoadedGivesWayToTheShippedOne) {
    const struct {
        std::string bundle;
        std::string asset;
        const char* button;  ///< That opens it.
    } cases[] = {
        {"forms", AssetUtility::GetUIFormAsset("MenuForm"), nullptr},
        {"forms", AssetUtility::GetUIFormAsset("ShopForm"), "BtnShop"},
        {"forms", AssetUtility::GetUIFormAsset("SignForm"), "BtnSign"},
        {"scenes/Menu", AssetUtility::GetSceneAsset("Menu"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        const TempDir store;
        WriteStore(store, {{c.bundle, WithDamaged(c.bundle, c.asset)}});
        const auto before = StoreChecksums(store.Path());
        const auto bundleBefore = engine::ReadFile(store / (c.bundle + ".dat"));
        for (int start = 0; start < 2; ++start) {
            GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
            if (c.button) {
                EXPECT_FALSE(IsShipped(c.bundle));
                EXPECT_TRUE(game.Tap(c.button));
                game.Wait(1);
            }
            if (c.bundle == "forms") {
                EXPECT_TRUE(game.Shows(std::filesystem::path(c.asset).stem().string()));
            }
            game.ExpectLog(engine::Format(
                "The bundle '{0}' in the read-write store is not used at this start, and the "
                "shipped copy is used instead. Its file is kept as it is. '{1}' cannot be loaded. "
                "Its bytes are damaged.",
                c.bundle, c.asset));
            EXPECT_TRUE(IsShipped(c.bundle));
        }
        EXPECT_EQ(StoreChecksums(store.Path()), before);
        EXPECT_EQ(engine::ReadFile(store / (c.bundle + ".dat")), bundleBefore);
    }
}

// What is not a file where the store keeps a bundle (a folder with a file in it, a named pipe, a
// link) fails the load of it at every start, and stands in the way of its download: it is set aside
// once, and each start plays the shipped copy, as for a bundle that the store lacks.
TEST(Launch, WhatIsNotAFileWhereTheStoreKeepsABundleIsSetAsideOnce) {
    const TempDir outside;
    outside.Write("file", "the player's");
    for (const InTheWay& thing : ThingsInTheWay(outside)) {
        SCOPED_TRACE(thing.what);
        const TempDir store;
        WriteStore(store, {{"tables", NewerBundle("tables")}, {"forms", NewerBundle("forms")}});
        const engine::Bytes forms = engine::ReadFile(store / "forms.dat").value();
        const std::string place = store / "tables.dat";
        std::filesystem::remove(place);
        thing.make(place);
        if (std::filesystem::is_directory(place)) store.Write("tables.dat/in/kept", "kept");
        for (const bool again : {false, true}) {
            GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
            if (!again) {
                game.ExpectLog(
                    "The bundle 'tables' in the read-write store is dropped from it, "
                    "and the shipped copy is used instead.");
                game.ExpectLog(engine::Format("'{0}' is set aside as '{0}.unreadable-1' ({1}).",
                                              place, thing.reason));
            }
            EXPECT_TRUE(game.Shows("MenuForm"));
            EXPECT_TRUE(IsShipped("tables"));
            EXPECT_FALSE(IsShipped("forms"));
        }
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(place + ".unreadable-1")));
        EXPECT_EQ(engine::ReadFile(store / "forms.dat"), forms);
        EXPECT_EQ(engine::AsText(engine::ReadFile(outside / "file").value()), "the player's");
    }
}

}  // namespace
