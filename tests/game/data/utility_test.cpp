/*
 * Checks the helpers that format money and distances, split and encrypt texts, pick by weight and
 * copy folders. Each test compares results with fixed expected values, many of them at the edges
 * of the input, such as empty texts, zero weights and files that are already there.
 */
#include <gmock/gmock.h>

#include "game/data/tables/number_utility.h"
#include "game/data/utility/extend_tool.h"
#include "game/data/utility/file_util.h"
#include "game/data/utility/random_utility.h"
#include "tests/support/stage.h"

namespace {

using testing::ElementsAre;

TEST(Money, IsCutInTheGarageAndRoundedInTheRace) {
    // 1235 is 1.235 thousand, which is cut to 1.23 or rounded to 1.24. The unit is chosen before
    // rounding, so 999999 becomes 1000.00k and not 1.00m.
    const struct {
        const char *amount, *garage, *race;
    } cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1.00K", "1.00k"},
        {"1235", "1.23K", "1.24k"},
        {"12345", "12.34K", "12.35k"},
        {"999999", "999.99K", "1000.00k"},
        {"-1234", "-1.23K", "-1234"},
        {"1500000000000000", "1.50q", "1.50aa"},
        {"1000000000000000000000000000", "1.000", "10.00ae"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberUtility::BigIntegerFormat(engine::BigInteger::Parse(c.amount)), c.garage);
        EXPECT_EQ(ExtendTool::GetFormatCoin(engine::Decimal::Parse(c.amount), 2), c.race);
    }
    EXPECT_EQ(NumberUtility::BigIntegerFormat(engine::BigInteger::PowerOfTen(63)), "1.00V");
    EXPECT_EQ(NumberUtility::BigIntegerFormat(engine::BigInteger::PowerOfTen(66)), "1.00@@");
    // Without decimals 1.5 million is rounded up to 2.
    EXPECT_EQ(ExtendTool::GetFormatCoin(1'500'000, 0), "2m");

    engine::Text label;
    ExtendTool::FormatCoin(label, 5000, 2, "+", 0);
    EXPECT_EQ(label.text, "+5.00k");
    ExtendTool::FormatDistance(label, 1234.5f, 1);
    EXPECT_EQ(label.text, "1.2km");
}

TEST(Util, ReadsWhatIsNoNumberAsZero) {
    LogWatch log;
    // An empty part reads as 0 silently, while a word reads as 0 with a message.
    EXPECT_THAT(Util::Str2IntArray("3,,five,5", ','), ElementsAre(3, 0, 0, 5));
    EXPECT_EQ(log.Take("'five' is not a number"), 1);
    // The two functions differ on an empty text: no numbers here, but a single 0 below.
    EXPECT_TRUE(Util::Str2IntArray("", ',').empty());
    EXPECT_THAT(Util::Str2IntList("", ','), ElementsAre(0));
}

TEST(Util, EncryptsAsOtherProgramsDo) {
    const std::string key = "0123456789abcdef";
    // A round trip alone would pass with any method that undoes itself. The fixed result pins down
    // the method itself.
    EXPECT_EQ(Util::Encrypt("hello", key), "Z0x+8454yr2c7JwSWCOmOQ==");
    // The lengths are none at all, exactly 16 bytes, and more than two blocks with characters of
    // several bytes.
    for (const char* text : {"", "sixteen letters!", "a text of more than two blocks: 中文"})
        EXPECT_EQ(Util::Decrypt(Util::Encrypt(text, key), key), text);
    EXPECT_THROW(Util::Encrypt("hello", "short"), std::invalid_argument);
    EXPECT_THROW(Util::Decrypt("not Base64", key), std::invalid_argument);
}

TEST(RandomByWeight, FollowsTheWeightsAndNeverPicksAZero) {
    Stage stage;
    int picks[4]{};
    for (int i = 0; i < 4000; ++i) ++picks[RandomUtility::RandomByWeight(std::array{0, 1, 0, 3})];
    EXPECT_EQ(picks[0] + picks[2], 0);
    // One part in four of 4000 picks is 1000, and the spread is about 27, so 100 leaves ample
    // room.
    EXPECT_NEAR(picks[1], 1000, 100);
    // With nothing to choose by, the first index is given, and -1 if there is none.
    EXPECT_EQ(RandomUtility::RandomByWeight(std::array{0, 0}), 0);
    EXPECT_EQ(RandomUtility::RandomByWeight({}), -1);
}

TEST(FileUtil, CopiesFoldersWithoutTheirHiddenFiles) {
    const TempDir dir;
    for (const char* name : {"from/deep/a", "from/.hidden", "from/~backup"}) dir.Write(name, "abc");
    // The copy must replace this file, as the checksum below is the MD5 of "abc".
    dir.Write("to/deep/a", "old");
    FileUtil::CopyDir(dir / "from", dir / "to");
    EXPECT_EQ(FileUtil::MD5File(dir / "to/deep/a"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_FALSE(FileUtil::Exists(dir / "to/.hidden") || FileUtil::Exists(dir / "to/~backup"));
    // With true the folder that is there is emptied, so the file can no longer be read.
    FileUtil::CreateDir(dir / "to", true);
    EXPECT_THROW(FileUtil::MD5File(dir / "to/deep/a"), std::runtime_error);
}

}  // namespace
