/*
 * Feeds binary tables, XML dictionaries and tab-separated settings to the modules that parse them,
 * both as assets and as bytes passed in directly. Whole input is checked for its values, and input
 * that is cut, altered or miscounted for what is kept and for how many messages it leaves. The
 * modules live on one stage, so a table or key that an earlier step made stays until it is
 * removed, and the tests remove it before they create it again.
 */
#include "engine/base/describe.h"
#include "framework/resource/config_mod.h"
#include "framework/resource/data_table_mod.h"
#include "framework/resource/localization_mod.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

using namespace std::string_literals;

/// An id and a letter.
struct Pair final : IRecord {
    int GetId() const override { return id; }
    int Parse(engine::ByteView bytes, int position) override {
        engine::ByteReader reader(bytes.subspan(position));
        id = reader.Read<uint8_t>();
        letter = reader.Read<char>();
        return position + 2;
    }

    int id = 0;
    char letter = 0;
};
ENGINE_TYPE(Pair, IRecord);

/// A record that says how far on the next begins, which may be back.
struct Step final : IRecord {
    int GetId() const override { return id; }
    int Parse(engine::ByteView bytes, int position) override {
        id = position;
        // The byte is read as signed, so 0xfe is -2 and sends the next position back.
        return position + static_cast<int8_t>(bytes[position]);
    }

    int id = 0;
};
ENGINE_TYPE(Step, IRecord);

// The first four bytes are the count, highest byte first, and each record then takes two. The
// suffix `s` is needed because a plain literal would end at its first zero byte.
const std::string kPairs =
    "\0\0\0\3"
    "\7x"
    "\2y"
    "\7z"s;
// The text ends right at the last bracket, without a newline, so even the longest cut leaves the
// closing tag unfinished.
const std::string kDictionary = R"(<Dictionaries>
<Dictionary Language="French" Font="f"><String Key="Laps" Value="{0} tours"/></Dictionary>
<Dictionary Language="English" Font="e"><String Key="Laps" Value="{0} {{laps}}"/></Dictionary>
</Dictionaries>)";

// The modules are added while the members are initialized, and so before SetUp runs Check. They
// are references to what the stage owns, which is why the stage is declared ahead of them.
class TextsAndTables : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.Check()); }

    BuiltContent content{{{"manifest.yaml", "[{match: '*', bundle: all}]"},
                          {"pairs.txt", kPairs},
                          {"short.txt", "\0\0\0\5\3a\4b"s},
                          {"words.xml", kDictionary},
                          {"config.txt", " # comment\nx\tSpeed\t\t2.5\r\nx\tOn\tx\tTRUE\n"}}};
    ResourceStage stage{content.AssetDir()};
    DataTableMod& tables = stage.modules.Add<DataTableMod>();
    ConfigMod& config = stage.modules.Add<ConfigMod>();
    LocalizationMod& words = stage.modules.Add<LocalizationMod>();
};

TEST_F(TextsAndTables, ATableIsBuiltOnceInTheOrderOfItsAsset) {
    const Heard<DataTableMod::LoadSuccessEventArgs> successes;
    const Heard<DataTableMod::LoadFailureEventArgs> failures;
    tables.Load<Pair>("pairs", 1);
    // Both requests are accepted, but the second finds the table already made by the first and
    // fails.
    tables.Load<Pair>("pairs", 2);
    stage.Wait(0.3);
    EXPECT_EQ(std::any_cast<int>(successes.at(0).UserData), 1);
    EXPECT_EQ(failures.at(0).Message, "Bastrel.Pair create failure.");
    // The count takes bytes 0 to 3, and the records begin at bytes 4, 6 and 8. The third repeats
    // id 7, and the first row with that id is the one that stays.
    EXPECT_EQ(stage.log.Take("The data table 'Bastrel.Pair' passes over rows that repeat the id of "
                             "an earlier row: 1, the first at byte 8 with id 7."),
              1);
    EXPECT_EQ(stage.log.Take("Already exist data table"), 1);
    EXPECT_EQ(stage.Uses(), "");

    const auto pairs = tables.Get<Pair>();
    EXPECT_EQ(pairs[7]->letter, 'x');
    // The asset's order is id 7 and then id 2, so the largest id comes first. Sorting returns the
    // other order.
    EXPECT_EQ(pairs.Records(), (std::vector{pairs.Max(), pairs.Min()}));
    EXPECT_EQ(pairs.Sort([](auto& a, auto& b) { return a.id - b.id; }).front()->id, 2);
    EXPECT_TRUE(tables.Remove<Pair>());
    // The handle outlives the table and tells that it is gone.
    EXPECT_FALSE(pairs);
}

TEST_F(TextsAndTables, ATableThatCountsMoreRecordsThanItHoldsKeepsThoseItHolds) {
    const Heard<DataTableMod::LoadSuccessEventArgs> successes;
    tables.Load<Pair>("short");
    stage.Wait(0.3);
    EXPECT_EQ(successes.size(), 1);
    const auto pairs = tables.Get<Pair>();
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs.Count(), 2);
    // Looking up an id that is missing gives null, which is tested here before the letter is read.
    EXPECT_EQ(pairs[4] ? pairs[4]->letter : 0, 'b');
    EXPECT_EQ(stage.log.Take("Bytes is too small for 5 records of 'Bastrel.Pair'"), 1);
}

TEST_F(TextsAndTables, DamagedTablesAndDictionariesEndInOneMessage) {
    // Even empty input leaves a table, with no rows, and it has to be removed before the next one
    // of that type is created.
    EXPECT_EQ(tables.Create<Pair>({}).Count(), 0);
    EXPECT_EQ(stage.log.Take("Bytes is invalid: the data table 'Bastrel.Pair' has none."), 1);
    tables.Remove<Pair>();
    tables.Create<Pair>(engine::AsBytes(kPairs).first(3));
    EXPECT_EQ(stage.log.Take("Bytes is too small: the data table 'Bastrel.Pair' has 3, and its "
                             "count takes 4."),
              1);
    tables.Remove<Pair>();
    for (size_t size = 1; size < kPairs.size(); ++size) {
        EXPECT_LE(tables.Create<Pair>(engine::AsBytes(kPairs).first(size)).Count(), 2);
        // A cut may be noticed from the count or while a record is read. The two messages are
        // added up because exactly one of them has to appear, whichever it is.
        EXPECT_EQ(stage.log.Take("Bytes is too small") + stage.log.Take("Pair: The data ends"), 1);
        tables.Remove<Pair>();
    }
    // The count claims 2147483647 records, but only three bytes follow: one whole record with id 1
    // and half of another.
    const auto* huge = tables.Create<Pair>(engine::AsBytes("\x7f\xff\xff\xff\1a\2"s)).Get(1);
    EXPECT_EQ(huge ? huge->letter : 0, 'a');
    EXPECT_EQ(stage.log.Take("Bytes is too small") + stage.log.Take("Pair: The data ends"), 1);

    // The record at byte 4 says 2, so the next is at byte 6. That one says -2, which would lead
    // back to byte 4 and round for ever, so reading stops and only the first record is kept.
    const auto steps = tables.Create<Step>(engine::AsBytes("\x7f\xff\xff\xff\2\0\xfe"s));
    EXPECT_EQ(steps.Count(), 1);
    EXPECT_EQ(stage.log.Take("The data table 'Bastrel.Step' stops at byte 6, where record 2 says "
                             "that the next begins at byte 4."),
              1);

    for (size_t size = 0; size < kDictionary.size(); ++size) {
        EXPECT_FALSE(words.Parse(kDictionary.substr(0, size)));
        EXPECT_EQ(stage.log.Take("Can not parse dictionary"), 1) << size;
    }
    for (size_t at = 0; at < kDictionary.size(); ++at) {
        std::string damaged = kDictionary;
        // Each byte of the text is below 0x80, and this sets its top bit: 'L', 0x4c, becomes 0xd2.
        // A changed byte may still leave the XML readable, so neither the result nor the number of
        // messages is checked, only that parsing comes to an end.
        damaged[at] ^= 0x9e;
        words.RemoveAll();
        words.Parse(damaged);
        for (const char* message : {"Can not parse dictionary", "invalid"}) stage.log.Take(message);
    }
}

TEST_F(TextsAndTables, ADictionaryGivesTheCurrentLanguagesTexts) {
    const Heard<LocalizationMod::LoadFailureEventArgs> failures;
    words.Load("words");
    words.Load("words");
    stage.Wait(0.3);
    EXPECT_EQ(failures.at(0).Message, "Dictionary asset 'words' parse failure.");
    // The second load meets the key that the first one added, and that is what fails its parse.
    EXPECT_EQ(stage.log.Take("Can not add raw string with key 'Laps'"), 1);
    EXPECT_EQ(words.FontName, "e");
    // Doubled braces stand for single ones, so only {0} is replaced.
    EXPECT_EQ(words.Get("Laps", 5), "5 {laps}");
    EXPECT_EQ(words.Get("Title", 5), "<NoKey>Title");
    words.Add("Two", "{1}");
    // The text asks for argument 1 when only argument 0 is given. The result then carries the key,
    // the text and the arguments instead of failing.
    EXPECT_TRUE(words.Get("Two", 5).starts_with("<Error>Two,{1},5,"));
}

TEST_F(TextsAndTables, AConfigValueIsReadEveryWay) {
    config.Load("config");
    stage.Wait(0.3);
    // One text is kept in each form that it can be read in. As "2.5" is no whole number and no
    // truth value, those two forms are 0 and false.
    EXPECT_EQ(*config.TryGetValue("Speed"), (ConfigMod::Value{false, 0, 2.5f, "2.5"}));
    EXPECT_TRUE(config.GetBool("On", false));
    EXPECT_EQ(config.GetInt("Missing", 7), 7);
    // Split at its tabs alone this line would have four fields, the first of them empty. It is
    // still to be refused for its number of fields, so the leading tab does not count as one.
    EXPECT_FALSE(config.Parse("\tKey\tx\t1"));
    EXPECT_EQ(stage.log.Take("Config key 'Missing'") + stage.log.Take("fields is not '4'"), 2);
}

}  // namespace
}  // namespace Bastrel
