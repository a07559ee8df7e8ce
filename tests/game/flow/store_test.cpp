// What a start does with a read-write store that it cannot read now, or that holds a damaged
// record or asset: only bytes read and found damaged leave the store.

#include <gmock/gmock.h>

#include "framework/resource/resource_mod.h"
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
        return engine::Format("Parse datarow failed. The row of '{0}' at byte", table);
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
         {"Already exist '1' in Bastrel.DataTableMod.Table<Car_car>."},
         nullptr},
        {"a short offer",
         "Exchange_exchange",
         TableBytes(firstOffers).Row({2, 4023, 4024}).Row({3, 4025, 4026, 1, 220, 28800}).bytes,
         {shortRow("Exchange_exchange"), "The row datas is invalid."},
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
         {shortRow("Car_car"), "The row datas is invalid."},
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

TEST(Launch, AFormOfTheStoreThatCannotBeLoadedGivesWayToTheShippedOne) {
    const struct {
        const char* form;
        const char* button;  ///< That opens it.
    } cases[] = {{"MenuForm", nullptr}, {"ShopForm", "BtnShop"}, {"SignForm", "BtnSign"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const TempDir store;
        WriteStore(store, {{"forms", WithDamaged("forms", AssetUtility::GetUIFormAsset(c.form))}});
        const auto before = StoreChecksums(store.Path());
        for (int start = 0; start < 2; ++start) {
            GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
            if (c.button) {
                EXPECT_FALSE(IsShipped("forms"));
                EXPECT_TRUE(game.Tap(c.button));
                game.Wait(1);
            }
            EXPECT_TRUE(game.Shows(c.form));
            game.ExpectLog(engine::Format(
                "The bundle 'forms' in the read-write store is not used at this start, and the "
                "shipped copy is used instead. Its file is kept as it is. '{0}' cannot be loaded. "
                "Its bytes are damaged.",
                AssetUtility::GetUIFormAsset(c.form)));
            EXPECT_TRUE(IsShipped("forms"));
        }
        EXPECT_EQ(StoreChecksums(store.Path()), before);
    }
}

TEST(Launch, TheGarageSceneOfTheStoreThatCannotBeLoadedGivesWayToTheShippedOne) {
    const std::string scene = AssetUtility::GetSceneAsset("Menu");
    const TempDir store;
    WriteStore(store, {{"scenes/Menu", WithDamaged("scenes/Menu", scene)}});
    const engine::Bytes before = engine::ReadFile(store / "scenes/Menu.dat").value();
    GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
    game.ExpectLog(engine::Format(
        "The bundle 'scenes/Menu' in the read-write store is not used at this start, and the "
        "shipped copy is used instead. Its file is kept as it is. '{0}' cannot be loaded. Its "
        "bytes are damaged.",
        scene));
    EXPECT_TRUE(IsShipped("scenes/Menu"));
    EXPECT_EQ(engine::ReadFile(store / "scenes/Menu.dat"), before);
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
