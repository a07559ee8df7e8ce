/*
 * Plays the game's start and its scene switch, and checks which procedure it ends in, what it logs
 * and what becomes of the player's files. Many of the tests first prepare a store of downloaded
 * bundles or a damaged install, then start the game through LaunchStage, GarageGame or a driver
 * with a script. A bad download must give way to the shipped copy with a warning, while a fault in
 * the shipped files must end the start with an error. Where only LaunchStage is used, a test has
 * to emit DataLoaded itself, since the switch to the garage waits for it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "framework/core/utility/path_utility.h"
#include "framework/resource/catalog/lists.h"
#include "framework/resource/data_table_mod.h"
#include "framework/resource/resource_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/links.h"
#include "game/flow/build_info.h"
#include "game/flow/menu_procedure.h"
#include "game/flow/preload_procedure.h"
#include "game/legacy/game_race_data.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/built_content.h"
#include "tests/support/child_process.h"
#include "tests/support/damaged_assets.h"
#include "tests/support/launch_stage.h"
#include "tests/support/store_files.h"
#include "tests/support/table_bytes.h"
#include "tools/drive/driver.h"
#include "tools/drive/script.h"

namespace {

using Bastrel::Mod;
using enum SwitchSceneProcedure::SwitchSceneStage;

auto SwitchStage() { return Mod::Procedure->Get<SwitchSceneProcedure>()->Stage(); }

TEST(Launch, GoesThroughTheCheckAndTheTablesToTheSceneSwitch) {
    LaunchStage stage;
    stage.host.LoadStartScene();
    std::vector<std::string> steps;
    // Looks once in each frame and notes a procedure only when it differs from the last, so the
    // list shows the order and not the duration. The limit of 100 frames ends the loop if the
    // start gets stuck.
    for (int frame = 0; frame < 100 && steps.size() < 4; ++frame) {
        stage.Frames();
        // typeid of the dereferenced pointer gives the class of the object itself, not that of the
        // pointer.
        const std::string step = engine::FullTypeName(typeid(*Mod::Procedure->Current()));
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_THAT(steps, testing::ElementsAre("LaunchProcedure", "UpdateProcedure",
                                            "PreloadProcedure", "SwitchSceneProcedure"));
    EXPECT_EQ(Mod::DataTable->Count(), 15);
    EXPECT_EQ(stage.log.Take("[Corvane] (Mod)"), 4);
}

/// The files of a read-write store, without the player's progress. A named pipe stays one.
void CopyStore(const std::string& from, const std::string& to) {
    for (const char* file : {"version.dat", "list.dat", "tables.dat"}) {
        const std::string source = from + "/" + file, copy = to + "/" + file;
        // The old copy goes first, so that a file missing from the source is missing from the copy
        // too. Both calls below would also fail on a file that is already there.
        std::filesystem::remove(copy);
        // copy_file takes regular files only, so a new pipe is made instead of copying the old
        // one.
        if (std::filesystem::is_fifo(source))
            mkfifo(copy.c_str(), 0600);
        else if (std::filesystem::exists(source))
            std::filesystem::copy_file(source, copy);
    }
}

/// A store's version list that names newer tables than the shipped ones, but their bytes are the
/// shipped ones, which fail its checksum.
struct Tables {
    engine::Bytes shipped, versionList;
    // The checksum that the changed version list names for the tables.
    uint32_t crc;
};
Tables NewerTables() {
    const std::string shipped = engine::DefaultAssetDir() + "/bundles/";
    Tables newer{engine::ReadFile(shipped + "tables.dat").value(),
                 engine::ReadFile(shipped + "version.dat").value(), 0};
    const size_t crcAt = ChecksumAt(newer.versionList, "tables");
    // One changed bit is enough to make the list disagree with the shipped bytes.
    newer.versionList[crcAt] ^= 1;
    // Read back from the changed list rather than computed, so that a list of copies written with
    // it agrees with the version list.
    newer.crc =
        engine::ByteReader(engine::ByteView(newer.versionList).subspan(crcAt)).Read<uint32_t>();
    return newer;
}

TEST(Launch, ADownloadedBundleThatIsDamagedGivesWayToTheShippedOne) {
    const auto [tables, versionList, crc] = NewerTables();

    // The store says that it holds the newer tables, but holds the shipped ones: wrong, missing,
    // cut short, or a named pipe in their place, which must not be waited on.
    const TempDir store;
    // Stands for the pipe among the sizes. No file can be this large.
    constexpr size_t kPipe = SIZE_MAX;
    for (const size_t size : {tables.size(), size_t{0}, tables.size() / 2, kPipe}) {
        // The case before may have left a file here, and mkfifo fails if the name is taken. For
        // size 0 nothing is written afterwards, which is the case of the missing file.
        std::filesystem::remove(store / "tables.dat");
        engine::WriteFile(store / "version.dat", versionList);
        // The entry has the size and checksum that the version list asks for, so by the lists
        // alone the store is up to date. Only a look at the file itself can tell that it is not.
        Bastrel::WriteResourceList(store / "list.dat",
                                   {{{"tables", ""}, {static_cast<int>(tables.size()), crc}}});
        if (size == kPipe) {
            ASSERT_EQ(mkfifo((store / "tables.dat").c_str(), 0600), 0);
        } else if (size > 0) {
            engine::WriteFile(store / "tables.dat", engine::ByteView(tables).first(size));
        }

        // The second start runs on what the first one left behind. It must find nothing to
        // complain about, so the warning is expected once and then not at all.
        for (const bool again : {false, true}) {
            LaunchStage stage;
            // Each stage has a data folder of its own, so the store is carried over by hand, here
            // and back at the end of the loop.
            CopyStore(store.Path(), stage.dataDir.Path());
            SCOPED_TRACE(size == kPipe ? "a named pipe" : std::to_string(size));
            stage.LaunchToSceneSwitch();
            RaceLink::DataLoaded.Emit();
            ASSERT_TRUE(stage.WaitUntil(LaunchStage::IsIn<MenuProcedure>));
            EXPECT_TRUE(engine::Scene::FindNode("MenuForm"));
            EXPECT_EQ(stage.log.Take(size == kPipe ? "The bundle 'tables' in the read-write store "
                                                     "is dropped from it, and the shipped copy is "
                                                     "used instead. Its file cannot be used: it "
                                                     "is a named pipe, not a file."
                                                   : "The bundle 'tables' in the read-write store"),
                      again ? 0 : 1);
            // No copy of the store, the pipe is set aside rather than deleted.
            EXPECT_EQ(stage.log.Take(engine::Format(
                          "'{0}' is set aside as '{0}.unreadable-1' (it is a named pipe, not a "
                          "file).",
                          stage.dataDir / "tables.dat")),
                      size == kPipe && !again ? 1 : 0);
            // The bad file is out of the way after the first start and does not come back in the
            // second.
            EXPECT_FALSE(std::filesystem::exists(stage.dataDir / "tables.dat"));
            stage.log.Take("[Corvane] (Mod)");
            CopyStore(stage.dataDir.Path(), store.Path());
        }
    }
}

TEST(Launch, EndsWithOneErrorWhenATableThatTheGameNeedsIsEmptyOrMissing) {
    constexpr const char* kCommonData = "tables/Commondata_CommonData.rows.tsv";
    constexpr const char* kValues = "Id\tNote\tType\tNum\n";
    // The sources of the whole game, which the cases change one after the other before each
    // rebuild.
    BuiltContent content = BuiltContent::OfTheGame({});
    // Gives back a function, so the change is made when its case runs and not when the table of
    // cases is set up. The text is captured by value, as the argument is gone by then.
    const auto write = [&](const char* file, std::string text) {
        return [&content, file, text] { content.sources.Write(file, text); };
    };
    const auto remove = [&](const char* file) {
        return [&content, file] { std::filesystem::remove(content.sources / file); };
    };
    // Each lacks what the game needs in a table that it checks before those of the cases above.
    // The first is read by no page on the way to the garage.
    const struct {
        std::function<void()> change;
        const char* reason;
    } cases[] = {
        {remove("tables/Track_track.rows.yaml"), "The data table 'Track_track' cannot be loaded."},
        {write(kCommonData, kValues), "The data table 'Commondata_CommonData' has no rows."},
        {write(kCommonData, std::string(kValues) + "2\tGoldInterval\t1\t4\n"),
         "The data table 'Commondata_CommonData' lacks what the game needs: there is no value 1 "
         "(DefGold)."},
        {write(kCommonData, std::string(kValues) + "1\tDefGold\t1\t600\n2\tGoldInterval\t1\t0\n"),
         "The data table 'Commondata_CommonData' lacks what the game needs: value 2 (GoldInterval) "
         "is '0', which is not a whole number of seconds, from 1 to 2147483."},
        {remove("tables/Car_car.rows.tsv"), "The data table 'Car_car' cannot be loaded."},
        {write("tables/UIForms_uiformTable.rows.tsv",
               "Id\tAssetName\tUiGroupName\tAllowMultiInstance\tPauseCoveredUIForm\n"
               "1\tLoadingForm\tThird\t0\t0\n2\tMenuForm\tNowhere\t0\t0\n"),
         "The data table 'UIForms_uiformTable' lacks what the game needs: form 2 is in the group "
         "'Nowhere', which the game does not have."},
        {write("tables/Scenes_sceneTable.rows.tsv", "Id\tNotes\tSceneName\n1\tx\tNowhere\n"),
         "The data table 'Scenes_sceneTable' lacks what the game needs: scene 1 is 'Nowhere', "
         "which "
         "is no scene of the game."},
    };
    for (const auto& c : cases) {
        // Nothing is put back between the cases, so the changes pile up. That is why the order of
        // the cases matters: a case whose table is checked later than one already broken would
        // show the older reason again.
        c.change();
        content.Rebuild();
        drive::Driver game({.launch = {.assetDir = content.AssetDir()}});
        try {
            drive::Script("wait-for MenuForm").Play(game);
            ADD_FAILURE() << "The game started.";
        } catch (const drive::Failure& failure) {
            EXPECT_THAT(
                failure.what(),
                testing::HasSubstr(std::string("line 1: The game cannot start. ") + c.reason));
        }
        EXPECT_TRUE(game.GetHost().IsQuitRequested());
        // The start has to stop where the tables are checked, before any switch to a scene.
        EXPECT_TRUE(LaunchStage::IsIn<PreloadProcedure>());
        // Each also accepts an empty list: a table that loads but lacks something logs no such
        // error, while a missing one does.
        EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("Can not load data table")));
    }
}

TEST(Launch, EndsWithOneErrorWhenTheGarageCannotBeShownFromADamagedInstall) {
    // The last two cases both name the scene. With the board damaged the scene's own bundle is
    // whole, but one that it depends on cannot be loaded.
    const struct {
        const char* file;
        const char* lacking;
    } cases[] = {
        {"bundles/forms.dat", "'Assets/Art/UI/Forms/MenuForm.prefab': "},
        {"bundles/scenes/Menu.dat", "'Assets/Scene/Menu.vandor': Can not load asset bundle"},
        {"bundles/garage/board.dat", "'Assets/Scene/Menu.vandor': Can not load dependency asset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto assets = DamagedAssets({c.file});
        drive::Driver game({.launch = {.assetDir = assets->Path()}});
        // The script has to fail here: if the garage appears after all, the line after it records
        // a failure of the test.
        try {
            drive::Script("wait-for MenuForm").Play(game);
            ADD_FAILURE() << "The garage was shown.";
        } catch (const drive::Failure& failure) {
            EXPECT_THAT(failure.what(),
                        testing::HasSubstr(std::string("line 1: The game cannot start. The garage "
                                                       "cannot be shown without ") +
                                           c.lacking));
        }
        EXPECT_TRUE(game.GetHost().IsQuitRequested());
    }
}

TEST(Launch, EndsAtOnceWithAnErrorWhenAShippedFileIsANamedPipe) {
    const struct {
        const char* file;
        const char* ending;  ///< How the last error begins.
    } cases[] = {
        {"bundles/version.dat", "The game cannot start: the list of its shipped bundles"},
        {"bundles/tables.dat", "The game cannot start. The data table"},
        {"bundles/forms.dat", "The game cannot start. The garage cannot be shown without"},
        {"bundles/scenes/Menu.dat", "The game cannot start. The garage cannot be shown without"},
    };
    for (const auto& c : cases) {
        const auto assets = AssetsWithPipes({c.file});
        const std::string pipe = assets->Path() + "/" + c.file;
        // Everything that the case needs is made inside this function, since EndsWithin runs it
        // apart from the rest and gives it 20 seconds.
        const auto endsWithTheError = [&] {
            LogWatch log;
            drive::Driver game({.launch = {.assetDir = assets->Path()}});
            try {
                drive::Script("wait-for MenuForm").Play(game);
            } catch (const drive::Failure& failure) {
                EXPECT_THAT(failure.what(), testing::HasSubstr(c.ending));
            }
            // This also catches a script that ends without a failure, as the game would then still
            // be running.
            EXPECT_TRUE(game.GetHost().IsQuitRequested());
            // Named once, though every table of the bundle asks for it.
            EXPECT_EQ(log.Take(pipe + "' cannot be opened. It is a named pipe, not a file.") +
                          log.Take(pipe + "': it is a named pipe, not a file."),
                      1);
            log.Take("");
            // Turns the expectations above into the single result that EndsWithin hands on.
            return !testing::Test::HasFailure();
        };
        // Each runs on its own, so that a wait on the pipe fails the case instead of the run.
        EXPECT_TRUE(EndsWithin(20, endsWithTheError)) << c.file;
    }

    const auto assets = AssetsWithPipes({engine::Resources::kFileName});
    // Without its built-in bundle the game does not get as far as a script: the driver's
    // constructor throws. Reaching the end of the function means that it did start, which counts
    // as a failure.
    const auto refusesTheBuiltInBundle = [&] {
        try {
            drive::Driver game({.launch = {.assetDir = assets->Path()}});
        } catch (const engine::DataError& failure) {
            return std::string_view(failure.what())
                .ends_with(std::string(engine::Resources::kFileName) +
                           "' cannot be opened. It is a named pipe, not a file.");
        }
        return false;
    };
    EXPECT_TRUE(EndsWithin(20, refusesTheBuiltInBundle));
}

TEST(Launch, ATableOfTheStoreThatLacksWhatTheLaunchNeedsGivesWayToTheShippedOne) {
    constexpr std::string_view kForms = "UIForms_uiformTable";
    // A good first row under a count that claims far more, so that the next row decides how the
    // reading ends.
    const TableBytes loadingForm = TableBytes(INT32_MAX).Row({1, "", "LoadingForm", "Third", 0, 0});
    // The store's bundle is whole in these cases, and only the content of one table is wrong. A
    // length of 0 in the first row leaves no rows at all, while a bad second row leaves form 1
    // without form 2. The cars must follow each other without a gap and reach car 31. An empty
    // table is refused without any damaged row.
    const struct {
        std::string_view table;
        engine::Bytes bytes;
        const char* reason;
        // How many rows are reported as impossible to parse: 1 where a length is 0 or negative,
        // and 0 where the rows can be read but their values do not fit.
        int damagedRows;
    } cases[] = {
        {kForms, TableBytes(18).Row({1, "", "LoadingForm", "Third", 0, 0}, 0).bytes,
         "The data table 'UIForms_uiformTable' has no rows.", 1},
        {kForms, TableBytes(loadingForm).Row({1, "", "LoadingForm", "Third", 0, 0}, -31).bytes,
         "The data table 'UIForms_uiformTable' lacks what the game needs: there is no form 2.", 1},
        {"Scenes_sceneTable", TableBytes(1).Row({1, "", "Nowhere"}).bytes,
         "The data table 'Scenes_sceneTable' lacks what the game needs: scene 1 is 'Nowhere', "
         "which "
         "is no scene of the game.",
         0},
        {"Commondata_CommonData",
         TableBytes(2).Row({1, "", 1, "600"}).Row({2, "", 1, "soon"}).bytes,
         "The data table 'Commondata_CommonData' lacks what the game needs: value 2 (GoldInterval) "
         "is 'soon', which is not a whole number of seconds, from 1 to 2147483.",
         0},
        {"Car_car",
         TableBytes(2)
             .Row({1, 3001, "120", 5, "8", 1, 0, 2, 920, 0.2f, 0.2f, 0.2f, 0.2f})
             .Row({3, 3003, "7500", 9, "44", 3, 0, 3, 960, 0.2f, 0.2f, 0.2f, 0.2f})
             .bytes,
         "The data table 'Car_car' lacks what the game needs: car 3 comes where car 2 belongs.", 0},
        {"Car_car",
         TableBytes(2)
             .Row({1, 3001, "120", 5, "8", 1, 0, 2, 920, 0.2f, 0.2f, 0.2f, 0.2f})
             .Row({2, 3002, "900", 7, "20", 2, 0, 2, 940, 0.2f, 0.2f, 0.2f, 0.2f})
             .bytes,
         "The data table 'Car_car' lacks what the game needs: its cars end at car 2, and merges "
         "make cars up to 31.",
         0},
        {"Airdrop_airdrop", TableBytes(0).bytes, "The data table 'Airdrop_airdrop' has no rows.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        LaunchStage stage;
        WriteStoreWithTable(stage.dataDir, c.table, c.bytes);
        // Taken before the start and compared after it, to show that the start changes nothing in
        // the store. This differs from a damaged file, which is dropped.
        const auto before = StoreChecksums(stage.dataDir.Path());
        stage.LaunchToSceneSwitch();
        RaceLink::DataLoaded.Emit();
        ASSERT_TRUE(stage.WaitUntil(LaunchStage::IsIn<MenuProcedure>));
        EXPECT_TRUE(engine::Scene::FindNode("MenuForm"));
        EXPECT_EQ(stage.log.Take(std::string("The bundle 'tables' in the read-write store is not "
                                             "used at this start, and the shipped copy is used "
                                             "instead. Its file is kept as it is. ") +
                                 c.reason),
                  1);
        EXPECT_EQ(stage.log.Take(std::string("Parse datarow failed. The row of '") +
                                 std::string(c.table) + "' at byte"),
                  c.damagedRows);
        // The player can go on with the shipped copy, so this is worth a warning but no error.
        EXPECT_EQ(stage.log.Errors(), 0);
        EXPECT_EQ(StoreChecksums(stage.dataDir.Path()), before);
        // The entry of the bundle now points to the shipped copy.
        EXPECT_TRUE(Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly);
        stage.log.Take("[Corvane] (Mod)");
    }
}

// The exchange is a table that the launch reads nothing of, and the page that reads it shows its
// offers. The cars of the store, of the same newer build, give way with it.
TEST(Launch, ATableOfTheStoreThatCannotBeLoadedGivesWayToTheShippedOne) {
    const TempDir store;
    engine::Bytes newerCars = ShippedTable("Car_car");
    const std::string_view firstPrice = "120";
    // Overwrites the first price in place. Both texts have three bytes, so the lengths in the
    // table still hold. The shipped table has to contain "120", or there is nothing to overwrite.
    std::ranges::copy(std::string_view("777"), std::ranges::search(newerCars, firstPrice).begin());
    // The bundle lacks the exchange, marked by nullopt, and holds the changed cars, so it has one
    // table that fails and one that would load.
    WriteStore(store,
               {{"tables",
                 NewerBundle("tables",
                             {{AssetUtility::GetDataTableAsset("Exchange_exchange"), std::nullopt},
                              {AssetUtility::GetDataTableAsset("Car_car"), newerCars}})}});
    const auto before = StoreChecksums(store.Path());
    // Both starts use the same folder. The second must warn and play just like the first, as
    // nothing about the refusal is written down in the store.
    for (int start = 0; start < 2; ++start) {
        GarageGame game({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
        game.ExpectLog(
            "The bundle 'tables' in the read-write store is not used at this start, and the "
            "shipped copy is used instead. Its file is kept as it is. The bundle has no "
            "'Assets/GamePlay/_Resources/DataTables/Exchange_exchange.bytes'.");
        EXPECT_TRUE(Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly);
        // The shipped price and not 777: the bundle gives way as a whole, so tables of two builds
        // are never mixed here.
        EXPECT_EQ(TableOf<Car_car>()[1]->Gold, "120");
        game.Tap("BtnTimePop");
        game.Wait(1);
        // The offer comes from the exchange table, so the page shows that the shipped one was
        // loaded.
        game.Expect("Offer3", "Truck of gold");
    }
    EXPECT_EQ(StoreChecksums(store.Path()), before);
}

// The store's version list leaves out the exchange, as its bundle does: no bundle would hold the
// table, and none could give way to a shipped one. The list may be of a build that this game
// cannot play, and is kept with the rest of the store for one that can.
TEST(Launch, AListOfTheStoreThatLacksATableOfTheShippedOneIsNotUsedForIt) {
    const TempDir store;
    WriteStoreWithTable(store, "Exchange_exchange", std::nullopt, false);
    const auto before = StoreChecksums(store.Path());
    for (int start = 0; start < 2; ++start) {
        // Each start gets a fresh copy of the store, which is then compared with the original.
        const TempDir dataDir;
        CopyStore(store.Path(), dataDir.Path());
        LogWatch log;
        GarageGame game({.cars = {5}}, {.launch = {.dataDir = dataDir.Path()}});
        // The message is about the list and not the bundle: the list is turned down before its
        // bundle is tried.
        EXPECT_EQ(log.Take("Read write version list is not used at this start, and is kept as it "
                           "is: it lacks the asset "
                           "'Assets/GamePlay/_Resources/DataTables/Exchange_exchange.bytes' of "
                           "the bundle 'tables', which the shipped list has."),
                  1);
        EXPECT_TRUE(Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly);
        game.Tap("BtnTimePop");
        game.Wait(1);
        game.Expect("Offer3", "Truck of gold");
        EXPECT_EQ(StoreChecksums(dataDir.Path()), before);
    }
}

TEST(Launch, ADamagedListOfTheStoreIsWarnedOfAndTheShippedBundlesAreUsed) {
    const auto [tables, versionList, crc] = NewerTables();

    // The newer tables, and a list that names them but is cut short in its next entry.
    const TempDir store;
    // The tables come first and a made-up entry second, so a cut near the end leaves the entry of
    // the tables whole.
    Bastrel::WriteResourceList(
        store / "list.dat",
        {{{"tables", ""}, {static_cast<int>(tables.size()), crc}}, {{"zz", ""}, {1, 1}}});
    const engine::Bytes whole = engine::ReadFile(store / "list.dat").value();
    // The first cut takes 3 bytes off the end, and the second leaves only the first 14 bytes.
    for (const size_t cut : {size_t{3}, whole.size() - 14}) {
        SCOPED_TRACE(cut);
        LaunchStage stage;
        engine::WriteFile(stage.dataDir / "version.dat", versionList);
        engine::WriteFile(stage.dataDir / "tables.dat", tables);
        // Written in place of a whole list, beside a version list and tables that agree with its
        // first entry in size.
        engine::WriteFile(stage.dataDir / "list.dat",
                          engine::ByteView(whole).first(whole.size() - cut));
        stage.LaunchToSceneSwitch();
        RaceLink::DataLoaded.Emit();
        ASSERT_TRUE(stage.WaitUntil(LaunchStage::IsIn<MenuProcedure>));
        EXPECT_TRUE(engine::Scene::FindNode("MenuForm"));
        EXPECT_EQ(stage.log.Errors(), 0);
        // Even the shorter cut makes the list invalid as a whole: the entry that could still be
        // read is not used, and the shipped tables are.
        EXPECT_EQ(stage.log.Take("Read write resources list is invalid."), 1);
        EXPECT_EQ(stage.log.Take("Parse resource list exception"), 1);
        EXPECT_TRUE(Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly);
        // Unlike a list that merely cannot be opened, a damaged one is removed.
        EXPECT_FALSE(std::filesystem::exists(stage.dataDir / "list.dat"));
        stage.log.Take("[Corvane] (Mod)");
    }
}

// A downloaded copy or list that the player may not open now, as when it was downloaded as
// another user, is kept as it is, and so is the rest of the store: this start plays on the shipped
// copy, and a later one that may open it uses the store again.
TEST(Launch, ADownloadedBundleOrListOutOfReachNowGivesWayToTheShippedOneForThisStartOnly) {
    // Mode 0 takes every permission away, from the owner too.
    const auto closing = [](const char* file) {
        return [file](const TempDir& store) { chmod((store / file).c_str(), 0); };
    };
    const auto opening = [](const char* file) {
        return [file](const TempDir& store) { chmod((store / file).c_str(), 0644); };
    };
    // Moves the file into a folder, leaves a link in its place and closes the folder. Without the
    // right to search the folder even the existence of the file cannot be seen, which is another
    // failure than a file that is seen but not opened. The target of the link is relative, so it
    // counts from the store itself.
    const auto linking = [](std::string file) {
        return [file](const TempDir& store) {
            std::filesystem::create_directory(store / "closed");
            std::filesystem::rename(store / file, store / ("closed/" + file));
            std::filesystem::create_symlink("closed/" + file, store / file);
            chmod((store / "closed").c_str(), 0);
        };
    };
    // Opens only the folder. The file in it kept its own permissions.
    const auto reopening = [](const TempDir& store) { chmod((store / "closed").c_str(), 0755); };
    // A function and not a text, because the path comes from Mod::Resource, which is there only
    // while a game runs.
    const auto bundleWarning = [] {
        return engine::Format(
            "The bundle 'tables' in the read-write store cannot be read now, and the shipped "
            "copy is used instead at this start. Its file is kept as it is. The bundle '{0}' "
            "cannot be opened. Permission denied.",
            Mod::Resource->ReadWriteFile("tables"));
    };
    const auto listWarning = [](const char* list, const char* name) {
        return [list, name] {
            return engine::Format(
                "Read write {0} load error, Cannot read '{1}': Permission denied.", list,
                Bastrel::PathUtility::GetRemotePath(Mod::Resource->ReadWriteFile(name)));
        };
    };
    const struct {
        const char* what;
        // close runs before the game that has to do without the file, and open after it.
        std::function<void(const TempDir&store)> close, open;
        std::function<std::string()> warning;  ///< Inside the game.
    } cases[] = {
        {"no permission", closing("tables.dat"), opening("tables.dat"), bundleWarning},
        // The bundle check itself cannot see what the link leads to.
        {"a link into a folder closed to the player", linking("tables.dat"), reopening,
         bundleWarning},
        {"the version list", closing("version.dat"), opening("version.dat"),
         listWarning("version list", "version")},
        {"the version list behind a link", linking("version.dat"), reopening,
         listWarning("version list", "version")},
        {"the list of copies", closing("list.dat"), opening("list.dat"),
         listWarning("resources list", "list")},
    };
    // A valid table with one offer, so the store is good in every respect except that a file is
    // out of reach.
    const engine::Bytes exchange = TableBytes(1).Row({1, 4021, 4022, 1, 20, 1800}).bytes;
    std::vector<std::string> notShown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayersFolder store;
        WriteStoreWithTable(store, "Exchange_exchange", exchange);
        // Must come before the file is closed, as the checksums are read from the files.
        const auto before = StoreChecksums(store.Path());
        c.close(store);
        // Runs as a player without special rights and can only answer yes or no, so it prints what
        // it saw when the answer is no.
        const auto game = [&] {
            LogWatch log;
            GarageGame played({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
            const bool isWarned = log.Take(c.warning()) == 1;
            const bool isShipped = Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly;
            if (isWarned && isShipped && played.Errors().empty()) return true;
            fprintf(stderr, "warned %d, shipped %d, errors %zu\n", isWarned, isShipped,
                    played.Errors().size());
            return false;
        };
        const Played played = AsAPlayer(store, game, {engine::DefaultAssetDir()});
        // Comes before all the checks, also when the case could not be played: the checksums below
        // need to read the files again.
        c.open(store);
        // Some surroundings do not allow such a game at all. The case is then noted and left out,
        // and the others still run.
        if (!played.notHere.empty()) {
            notShown.push_back(c.what + (": " + played.notHere));
            continue;
        }
        EXPECT_TRUE(played.done);
        EXPECT_EQ(StoreChecksums(store.Path()), before);

        const LogWatch quiet;
        GarageGame again({.cars = {5}}, {.launch = {.dataDir = store.Path()}});
        // With the file open again the store's copy is used, so the refusal lasted for one start
        // only.
        EXPECT_FALSE(Mod::Resource->BundleInfos.at({"tables", ""}).StorageInReadOnly);
        EXPECT_EQ(StoreChecksums(store.Path()), before);
    }
    // Skips at the end and not inside the loop, so that the cases which can be played are checked
    // first.
    if (!notShown.empty()) GTEST_SKIP() << "Not shown here: " << notShown.front();
}

TEST(Launch, ChoosesTheVariantByLanguage) {
    using enum engine::Language;
    // Traditional Chinese leads to the chinese variant, and Japanese, which has none of its own,
    // to the english one.
    for (const auto& [language, variant] :
         {std::pair{ChineseTraditional, "chinese"}, {Japanese, "english"}}) {
        drive::Driver game({.launch = {.language = language}});
        game.Frames(2);
        EXPECT_EQ(Mod::Resource->Variant, variant);
    }
}

TEST(SceneSwitch, EndsWhenBothTheFormAndTheRaceAreReadyInEitherOrder) {
    // The switch needs two things, the form and the signal of the race. The signal is given before
    // the form is loaded in one round and after it in the other.
    for (const bool raceFirst : {true, false}) {
        LaunchStage stage;
        stage.LaunchToSceneSwitch();
        if (raceFirst) RaceLink::DataLoaded.Emit();
        ASSERT_TRUE(stage.WaitUntil([] { return SwitchStage() == LoadingZelk; }));
        stage.Frames(5);
        // Five frames are enough when the race was ready first. Otherwise the switch must still be
        // waiting, and the signal below releases it.
        EXPECT_EQ(stage.IsIn<MenuProcedure>(), raceFirst);
        if (!raceFirst) RaceLink::DataLoaded.Emit();
        stage.Frames(5);
        EXPECT_TRUE(stage.IsIn<MenuProcedure>());
        EXPECT_TRUE(engine::Scene::FindNode("MenuForm"));
        // The loading form must go in both orders, or it would stay on top of the garage.
        EXPECT_FALSE(engine::Scene::FindNode("LoadingForm"));
    }
}

TEST(SceneSwitch, RefusesTheGarageItselfAndStopsAtAnUnknownScene) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    RaceLink::DataLoaded.Emit();
    ASSERT_TRUE(stage.WaitUntil(LaunchStage::IsIn<MenuProcedure>));
    // Scene 1 is the garage, where the player already is, so the request is turned down without a
    // switch.
    Mod::Procedure->Get<MenuProcedure>()->WillToScene(1);
    EXPECT_EQ(stage.log.Take("The scene id is invalid."), 1);
    // This request does begin a switch, as the id is looked up only there. It is not in the table,
    // so the switch stays in its first stage.
    Mod::Procedure->Get<MenuProcedure>()->WillToScene(404);
    stage.Wait(0.5);
    EXPECT_EQ(stage.log.Take("Can not load scene '404' from data table."), 1);
    EXPECT_EQ(SwitchStage(), StartLoading);
}

TEST(BuildInfo, FindsTheFirstEntryOfThisPlatform) {
    // The first entry differs only in the case of its first letter and must not match. Of the two
    // for Android, the earlier one counts.
    const std::string json =
        R"({"ForceUpdateGame":true,"ApplicableGameVersion":"1.0","InternalResourceVersion":7,)"
        R"("ResourceUrlPrefix":"","VersionInfos":[)"
        R"({"Platform":"android","Version":{"VersionListLength":1,"VersionListCrc":1}},)"
        R"({"Platform":"Android","Version":{"VersionListLength":2,"VersionListCrc":4000000000}},)"
        R"({"Platform":"Android","Version":{"VersionListLength":3,"VersionListCrc":3}}]})";
    auto info = Bastrel::BuildInfo::FromJson(json);
    // The checksum is larger than 2,147,483,647, so it would not fit into a signed number of 32
    // bits.
    EXPECT_EQ(info.CurrentVersion()->VersionListCrc, 4'000'000'000);
    EXPECT_EQ(info.CurrentFolder(), "android");
    // The text comes back unchanged, which also fixes the order of the keys.
    EXPECT_EQ(info.ToJson(), json);
}

TEST(GameRaceData, ChoosesThePlayersNeighboursAsRivals) {
    // There are seven rivals, in rising order and without the player's own car. Car 5 gets three
    // below and four above it, 2 to 4 and 6 to 9. At the lower end car 0 has only cars above it, 1
    // to 7, and at the upper end car 30 only cars below it, 22 to 28.
    const struct {
        int player, level;
        const char* rivals;
        size_t assets;
    } cases[] = {{0, 1, "1,2,3,4,5,6,7", 20},
                 {5, 2, "2,3,4,6,7,8,9", 19},
                 {25, 2, "22,23,24,26,27,28,29", 19},
                 {30, 2, "22,23,24,25,26,27,28", 19}};
    for (const auto& c : cases) {
        GameRaceData race;
        race.SetData(c.player, c.level);
        EXPECT_EQ(race.GetAICarIds(), c.rivals);
        EXPECT_EQ(race.LoadDic.size(), c.assets);
    }
}

}  // namespace
