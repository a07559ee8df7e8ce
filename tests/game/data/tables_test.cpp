/*
 * Checks the game's tables from raw bytes or text up to the values that the game reads. Binary
 * rows are parsed one by one or through a fresh DataTableMod, and the tests compare what was kept
 * with what was logged. Text tables are written to the stage's folder, loaded by name and then
 * read through TableReader or TableMgr, so a table must be loaded before it is read. The last
 * tests load the shipped tables and build small tables from their sources, where either the
 * resulting rows or the one error must match.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "framework/resource/localization_mod.h"
#include "game/data/assets/localization_extension.h"
#include "game/data/links.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"
#include "game/data/text_tables/excel_conf.h"
#include "tests/support/built_content.h"
#include "tests/support/launch_stage.h"
#include "tests/support/table_bytes.h"

namespace {

using Game::TableMgr;
using testing::ElementsAre;
using testing::HasSubstr;
namespace TableReader = Tools::TableReader;

// Puts the text into a file in the stage's own folder and loads it under the name that the readers
// then ask for.
void LoadText(Stage& stage, std::string_view name, std::string_view text) {
    stage.dataDir.Write(name, text);
    TableMgr::LoadTable(stage.dataDir / name, name, nullptr, true);
}

TEST(BinaryRows, AreBigEndianAndRealignAfterABadOne) {
    LogWatch log;
    // A row is a two-byte length that counts the whole row, two more bytes, a two-byte id and a
    // four-byte float: 2 + 2 + 2 + 4 = 10. The first row claims 14 and has four spare bytes. The
    // second starts at byte 14 and claims 10, but only 9 of the 23 bytes are left for it.
    const engine::Bytes bytes = {0, 14, 0, 0,  1, 2, 0x3F, 0x80, 0, 0, 9, 9,
                                 9, 9,  0, 10, 0, 0, 0,    7,    1, 2, 3};
    Track_track tooLong, cutShort;
    // Parse returns where the next row starts, going by the length that the row claims and not by
    // what its fields took. So the row at byte 14 is found although four bytes before it belong to
    // no field.
    EXPECT_EQ(tooLong.Parse(bytes, 0), 14);
    // 1 * 256 + 2, with the high byte first. In the same order 0x3F800000 is the float 1.
    EXPECT_EQ(tooLong.Id, 258);
    EXPECT_EQ(tooLong.Track_speed, 1);
    EXPECT_EQ(tooLong.Damage(), "says it is 14 bytes long, and its fields take 10");
    // 14 + 10 = 24 is one past the end. Three of the four bytes of the float are there, so it
    // stays 0.
    EXPECT_EQ(cutShort.Parse(bytes, 14), 24);
    EXPECT_EQ(cutShort.Track_speed, 0);
    EXPECT_EQ(cutShort.Damage(), "says it is 10 bytes long, too few for its fields");
    // No row can start at the very end, so the position comes back unmoved.
    EXPECT_EQ(cutShort.Parse(bytes, 23), 23);
    EXPECT_EQ(log.Take("Position is invalid."), 1);

    // The length before a text counts its own two bytes, so 4 means two bytes of text. 0xFF cannot
    // occur in UTF-8: the first text is dropped whole, with its 'a', and the second is still read.
    const engine::Bytes texts = {0, 14, 0, 0, 0, 1, 0, 4, 'a', 0xFF, 0, 4, 0xC3, 0xA9};
    Scenes_sceneTable garbled;
    EXPECT_EQ(garbled.Parse(texts, 0), 14);
    EXPECT_EQ(garbled.Notes, "");
    EXPECT_EQ(garbled.SceneName, "é");
    EXPECT_EQ(garbled.Damage(), "holds a text that is not UTF-8, at byte 9");
    // A row says what is wrong with it to its table, which warns once for all its rows.
}

/// A row with the id 5 and a float, then a copy whose length is `length`, and a count that claims
/// far more.
engine::Bytes TrackTable(int16_t length) {
    // The count takes 4 bytes and the first row 10, which puts the second row at byte 14.
    return TableBytes(INT32_MAX).Row({5, 1.0f}).Row({5, 1.0f}, length).bytes;
}

TEST(BinaryRows, ATableStopsWithOneErrorAtARowThatDoesNotMoveOn) {
    LogWatch log;
    // From byte 14 a length of -10 leads back to the first row at byte 4, and 0 stays in place. A
    // reader that followed them would go on until the claimed count of 2147483647 was used up. A
    // length of 1 does not even cover the length field.
    for (const int16_t length : {-10, -1, 0, 1}) {
        SCOPED_TRACE(length);
        Bastrel::DataTableMod tables;
        const auto track = tables.Create<Track_track>(TrackTable(length));
        ASSERT_TRUE(track);
        EXPECT_EQ(track.Count(), 1);
        EXPECT_EQ(log.Take("Parse datarow failed. The row of 'Track_track' at byte 14 says it is " +
                           std::to_string(length) + " bytes long."),
                  1);
    }
}

TEST(BinaryRows, AreReadFromTheirOwnBytesOnlyAndWarnedOfOnceForTheirTable) {
    LogWatch log;
    // A scene whose length covers its id alone, then a whole one, and two that repeat its id.
    const engine::Bytes bytes =
        TableBytes(4).Row({1}).Row({2, "ab", "cd"}).Row({2, "e", "f"}).Row({2, "", ""}).bytes;
    Bastrel::DataTableMod tables;
    const auto scenes = tables.Create<Scenes_sceneTable>(bytes);
    ASSERT_EQ(scenes.Count(), 2);
    // The short row ends after its id. Its texts stay empty instead of being read from the bytes
    // of the row behind it.
    EXPECT_EQ(scenes[1]->Notes, "");
    EXPECT_EQ(scenes[1]->SceneName, "");
    // The first row with an id wins, so the later 'f' and the empty text do not replace 'cd'.
    EXPECT_EQ(scenes[2]->SceneName, "cd");
    // A row of 6 bytes from byte 4 and one of 14 from byte 10 put the first repeat at byte 24. One
    // message covers both kinds of trouble; its 2 and 1 are numbers of rows, not ids.
    EXPECT_EQ(log.Take("The data table 'Scenes_sceneTable' passes over rows that repeat the id of "
                       "an earlier row: 2, the first at byte 24 with id 2. It keeps damaged rows "
                       "with what can be read of them: 1, the first at byte 4, which says it is 6 "
                       "bytes long, too few for its fields."),
              1);
}

TEST(BinaryRows, ATableStopsAfterSoManyDamagedOrRepeatedRows) {
    LogWatch log;
    // Tracks without their speed.
    TableBytes bytes(1000);
    for (int id = 1; id <= 1000; ++id) bytes.Row({id});
    Bastrel::DataTableMod tables;
    const auto tracks = tables.Create<Track_track>(bytes.bytes);
    constexpr int kMost = Bastrel::DataTableMod::kMostDamagedRecords;
    EXPECT_EQ(tracks.Count(), kMost);
    // 100 rows of 6 bytes behind the 4 of the count end at byte 604. The damaged rows read up to
    // there are kept, so the table holds 100 of the 1000.
    EXPECT_EQ(log.Take("The data table 'Track_track' stops at byte " +
                       std::to_string(4 + 6 * kMost) + ", after 100 damaged records."),
              1);
    EXPECT_EQ(log.Take("The data table 'Track_track' keeps damaged rows with what can be read of "
                       "them: 100, the first at byte 4, which says it is 6 bytes long, too few "
                       "for its fields."),
              1);

    // One whole track, again and again.
    TableBytes copies(1000);
    for (int copy = 0; copy < 1000; ++copy) copies.Row({7, 1.0f});
    // The next table has the same row type, so the one made above is taken out first.
    tables.Remove<Track_track>();
    EXPECT_EQ(tables.Create<Track_track>(copies.bytes).Count(), 1);
    EXPECT_EQ(log.Take("The data table 'Track_track' passes over rows that repeat the id of an "
                       "earlier row: 100, the first at byte 14 with id 7."),
              1);
    // The first copy is good and does not count as damage. The limit is reached after 101 rows of
    // 10 bytes, at 4 + 1010 = 1014.
    EXPECT_EQ(log.Take("The data table 'Track_track' stops at byte " +
                       std::to_string(4 + 10 * (kMost + 1)) + ", after 100 damaged records."),
              1);
}

TEST(TextTables, FallBackOnTheFirstRow) {
    Stage stage;
    // Row 2 has an empty name and ends there, and row 3 has a word for its speed and no gold.
    LoadText(stage, "t",
             "id\tname\tspeed\tgold\r\n1\tcarA\t5.9\t1.5E+3\r\n2\t\r\n3\tcarC\tfast\r\n");
    EXPECT_EQ(TableReader::GetTableTotleRowNum("t"), 3);
    EXPECT_EQ(TableReader::GetStringFromTable("t", "2", "name"), "carA");
    // A column that the header does not have gives an empty text.
    EXPECT_EQ(TableReader::GetStringFromTable("t", 1, "weight"), "");
    // A number in place of the id is a row index from 0, so this is the row with the id 2. It has
    // no speed, takes the 5.9 of the first row and cuts it to 5.
    EXPECT_EQ(TableReader::GetIntFromTable("t", 1, "speed"), 5);
    EXPECT_EQ(TableReader::GetDecimalFromTable("t", 2, "gold"), 1500);
    // An unknown id leads to index 0, which is the first row.
    EXPECT_EQ(TableReader::GetRowIndexByFirstCell("t", "9"), 0);
    // A cell that is filled with something other than a number does not fall back on the first
    // row: it reads as 0 and is logged.
    EXPECT_EQ(TableReader::GetSingleFromTable("t", 2, "speed"), 0);
    EXPECT_EQ(stage.log.Take("Table 't', row 3: 'fast' in the column 'speed'"), 1);

    // Loading a header without rows under the same name leaves the three rows from before in
    // place.
    LoadText(stage, "t", "id\n");
    EXPECT_EQ(TableReader::GetTableTotleRowNum("t"), 3);
}

TEST(TextTables, BecomeRecords) {
    Stage stage;
    LoadText(
        stage, "gridgroup",
        "id\tshowInEditor\tsceneObjID\tblock1\tblock2\tblock3\n1\t0\t\t1\t1\t9\n2\t0\t4,5\t5\t7\n");
    LoadText(stage, "weather",
             "id\tintensity\tFogStart\tFogEnd\tcontrol\tturnFwdDuration\tFogColor\n1\t1\t1\t1\t1\t1"
             "\t\n2\t\t\t\t\t\t-1\n3\t\t\t\t\t\t#F008\n");
    LoadText(stage, "translation", "key\tEnglish\tFrançais\nlevel\tLevel {0}\tNiveau {0}\n");
    TableMgr& tables = TableMgr::GetInstance();

    // Row 2 ends after its second block, so the third is the 9 of row 1. The unknown id 77 gets
    // the first record.
    EXPECT_THAT(tables.GetGridGroupDesc(2).blocks, ElementsAre(5, 7, 9));
    EXPECT_THAT(tables.GetGridGroupDesc(2).SceneObjIDs, ElementsAre(4, 5));
    EXPECT_EQ(tables.GetGridGroupDesc(77).ID, 1);

    const auto& weathers = tables.GetWeatherDescList();
    // The colour cell decides the type: empty gives 0, -1 gives -1 and a colour gives 1.
    EXPECT_THAT((std::array{weathers[0].FogType, weathers[1].FogType, weathers[2].FogType}),
                ElementsAre(0, -1, 1));
    // Each digit of the short form is doubled: F, 0, 0 and 8 become ff, 00, 00 and 88.
    EXPECT_EQ(weathers[2].FogColor.ToString(), "#ff000088");

    RaceLink::CurLanguageType = engine::Language::French;
    EXPECT_EQ(Util::GetTranslationStr("level", 3), "Niveau 3");
}

TEST(ShippedTables, OfTheRaceAllLoad) {
    Stage stage;
    struct Host final : engine::Component {};
    bool done = false;
    engine::Node::Create("Race").Add<Host>().StartRoutine(
        TableMgr::GetInstance().LoadTables([&] { done = true; }));
    // The load is spread over time: it is not done after 2.5 seconds, but must be within one more.
    stage.Wait(2.5);
    EXPECT_FALSE(done);
    ASSERT_TRUE(stage.WaitUntil([&] { return done; }, 1));
    for (const auto& table : TableMgr::TableNameList)
        EXPECT_GT(TableReader::GetTableTotleRowNum(table.name), 0) << table.name;
    EXPECT_GT(Excel_Conf::GetConfigFloatValue(Excel_Conf::max_speed),
              Excel_Conf::GetConfigFloatValue(Excel_Conf::min_speed));
}

TEST(ShippedTables, OfTheGarageFitTogether) {
    LaunchStage stage;
    stage.LaunchToSceneSwitch();
    // The loop goes by number, so the ids from 1 to RecommendWeight may have no gap.
    for (int id = 1; id <= static_cast<int>(CommonDataID::RecommendWeight); ++id)
        EXPECT_NO_THROW(CommonDataUtility::Get(static_cast<CommonDataID>(id)));
    EXPECT_EQ(CommonDataUtility::RecommendInterval().size(),
              CommonDataUtility::GetRecommendWeight().size());
    EXPECT_EQ(TableOf<Level_level>().Min()->Parking, 4);
    EXPECT_EQ(TableOf<Level_level>().Max()->Parking, 16);

    // The name is the id of a text, so the same number gives another text once the language
    // changes.
    const int name = TableOf<Car_car>()[1]->Name;
    using enum engine::Language;
    for (const auto& [language, text] :
         {std::pair{ChineseSimplified, "小豆丁"}, {Chinese, "Pipkin"}, {French, "Pipkin"}}) {
        Bastrel::Mod::Localization->Language = language;
        EXPECT_EQ(LocalizationExtension::GetInfoById(name), text);
    }
    EXPECT_EQ(LocalizationExtension::GetInfoById(0), "null");
}

TEST(TableImport, GrowsASeriesFromItsRules) {
    // The second row starts at 104 and each later one is 1.5 times as much: 156, then 234. The
    // limit cuts 234 to 200, and two digits turn 104 and 156 into 100 and 160. Growth goes by the
    // unrounded values, as 100 * 1.5 would give 150.
    const BuiltContent content(std::map<std::string, std::string>{
        {"Track_track.rows.yaml",
         "rows: 4\nTrack_speed: {first: [1, 104], times: 1.5, most: 200, digits: 2}"}});
    Stage stage(content.AssetDir());
    const auto table = engine::Resources::Load<engine::TextAsset>("tables/Track_track");
    std::vector<float> speeds;
    // The rows start behind the 4 bytes of the count. Parse returns the start of the next row,
    // which equals the size of the table after the last one.
    for (int position = 4; position < std::ssize(table->bytes);) {
        Track_track row;
        position = row.Parse(table->bytes, position);
        speeds.push_back(row.Track_speed);
    }
    EXPECT_THAT(speeds, ElementsAre(1, 100, 160, 200));
}

TEST(TableImport, RefusesMistakesWithFileAndLine) {
    const struct {
        const char *file, *text, *line, *message;
    } cases[] = {
        {"Track_track.rows.tsv", "# Note\nId\tTrack_speed\n1\tfast", "3",
         "'fast' in the column 'Track_speed'"},
        {"Track_track.rows.tsv", "Id\tTrack_speed\n1\t2\n1\t3", "3", "'1' is taken"},
        {"Track_track.rows.tsv", "Id\tTrack_speed\n1\t2\t3", "2", "3 cells"},
        {"Track_track.rows.tsv", "Id\n1", "1", "'Track_speed' is missing"},
        {"Track_track.rows.tsv", "Id\tTrack_speed\tColour", "1", "no column 'Colour'"},
        {"Level_level.rows.tsv", "Id\tExp\tParking\tGold_bonus\tDiamond_bonus\n1\t1e9\t4\t1\t1",
         "2", "'1e9'"},
        {"Exchange_exchange.rows.tsv",
         "Id\tItem_name\tItem_desc\tType\tDiamond\tGold\n1\t77\t77\t1\t1\t1", "2",
         "texts/garage/77"},
        {"gridres.table.tsv", "id\tname\tlength\twidth\n1\ta\t2\t2\n2\tb\tlong", "3", "'long'"},
        {"gridres.table.tsv", "id\tlength\twidth\n1\t2\t2", "1", "'name' is missing"},
        {"texts/a.tsv", "Id\tEnglish\tChineseSimplified\n5\tGo", "2",
         "lacks its ChineseSimplified"},
        {"texts/a.tsv", "Id\tEnglish\tChineseSimplified\n5\tGo {0}\t走", "2", "other placeholders"},
        {"form.template.yaml", "children:\n  - {name: A, Caption: {id: 9}}", "2", "texts/garage/9"},
        {"texts/z.tsv", "Id\tEnglish\tChineseSimplified\n1\tGo\t走", "2", "taken at"},
    };
    // Each build has two correct files beside the one with the mistake. texts/first.tsv takes the
    // id 1, which the last case takes again.
    for (const auto& c : cases) {
        const BuiltContent content({
            {"texts/all.texts.yaml",
             "{table: Language_languagetable, key: Id, languages: [English, ChineseSimplified]}"},
            {"texts/first.tsv", "Id\tEnglish\tChineseSimplified\n1\tYes\t是"},
            {c.file, c.text},
        });
        // ElementsAre with one matcher also demands that a mistake gives no second error.
        EXPECT_THAT(
            content.result.errors,
            ElementsAre(testing::AllOf(HasSubstr(engine::Format("{0}:{1}:", c.file, c.line)),
                                       HasSubstr(c.message))));
    }
}

}  // namespace
