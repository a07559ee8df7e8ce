/*
 * Holds the text helpers to exact results: tables of inputs go through Format, DateTime, the
 * parsers and the UTF-8 functions and are compared with what must come out. Bad input must end in
 * an empty result, a date at the limit or a replacement character.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/format.h"

namespace engine {
namespace {

enum class Named { Value };
// Format takes the name from here; Unnamed has no such function and prints as its number, 3.
const char* ToString(Named) { return "Value"; }
enum class Unnamed : uint8_t { Value = 3 };

TEST(Format, FillsPlaceholdersByTheirPatterns) {
    // The float 1.005f lies just below 1.005, yet gives 1.01: rounding goes by its shortest
    // decimal form, with halves away from zero (2.5 becomes 3). A placeholder without an argument,
    // here {1} or {x}, stays as written.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {1}", "a", std::string("b")), "b a b"},
        {Format("{0} {1} {2} {3}", true, 'c', Named::Value, Unnamed::Value), "True c Value 3"},
        {Format("{0} {1} {2}", 0.1f, 60.0, -0.0), "0.1 60 0"},
        {Format("{0:F2} {1:F2} {2:F2} {3:f0}", 1.005f, 9.999, -0.001, 2.5), "1.01 10.00 0.00 3"},
        {Format("{0:00}:{1:D2} {2:D3}", 5, 123, -4), "05:123 -004"},
        {Format("{0:x8} {1:X2} {2:X8}", 255u, uint8_t{10}, -1), "000000ff 0A FFFFFFFF"},
        {Format("{0:0.##} {1:0.} {2:N0}", 1.5, 1.5, 1234567), "1.5 2 1,234,567"},
        {Format("{0:0.00} {1}", Decimal(1235, 3), BigInteger(7)), "1.24 7"},
        {Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime(2024, 3, 7, 18, 5, 9)), "2024-03-07 18:05:09"},
        {Format("{{{0}}} {1} {x} {", 1), "{1} {1} {x} {"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(DateTime, ReadsBackWhatItWritesAndNothingElse) {
    const char* pattern = "yyyy:MM:dd HH:mm:ss.fff";
    const DateTime moment(2024, 2, 29, 18, 5, 9, 42);
    EXPECT_EQ(moment.ToString(pattern), "2024:02:29 18:05:09.042");
    EXPECT_EQ(DateTime::TryParse(moment.ToString(pattern), pattern), moment);
    // The default form has no milliseconds, so the 42 are lost.
    EXPECT_EQ(DateTime::TryParse(moment.ToString()), DateTime(2024, 2, 29, 18, 5, 9));
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(moment.AddSeconds(6 * 3600).Date(), DateTime(2024, 3, 1));
    for (const char* bad :
         {"", "2023:02:29 18:05:09.042", "2024:13:01 18:05:09.042", "2024:02:28 24:00:00.000",
          "2024:02:29 18:05:09.04", "2024:02:29 18:05:09.042 "})
        EXPECT_FALSE(DateTime::TryParse(bad, pattern)) << bad;
}

TEST(DateTime, StopsAtTheEndsOfItsRangeWhateverIsAdded) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    const DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // Sums stop at the first or last moment, and NaN adds nothing. The lowest int64 has no
    // positive twin, so it cannot be subtracted by negating it. Hours are held to 1,000,000: that
    // is 41,666 days and 16 hours, from 2024-01-01 to 2138-01-29 16:00.
    const struct {
        DateTime sum, expected;
    } cases[] = {
        {DateTime::UnixEpoch().AddSeconds(1e15), last},
        {DateTime::UnixEpoch().AddSeconds(-1e15), DateTime()},
        {DateTime::UnixEpoch().AddSeconds(std::nan("")), DateTime::UnixEpoch()},
        {last + TimeSpan{kMost}, last},
        {DateTime() - TimeSpan{kMost}, DateTime()},
        {DateTime() + TimeSpan{-kMost - 1}, DateTime()},
        {last - TimeSpan{-kMost - 1}, last},
        {DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(kMost), last},
        {DateTime::FromTicks(-1), DateTime()},
        {DateTime(20000, 1, 1), last},
        {DateTime(2024, 1, 1, std::numeric_limits<int>::max()), DateTime(2138, 1, 29, 16)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.sum, c.expected) << c.sum.ToString();
    EXPECT_EQ((TimeSpan{kMost} + TimeSpan{1}).ticks, kMost);
    EXPECT_EQ((TimeSpan{-kMost} - TimeSpan{2}).ticks, -kMost - 1);
    EXPECT_EQ((last - DateTime()).ticks, last.Ticks());
    EXPECT_LE(last.ToLocalTime(), last);
}

TEST(Text, ParsesWholeTextsOnly) {
    EXPECT_EQ(TryParseInt(" +12\r"), 12);
    EXPECT_EQ(TryParseFloat("-1.5e2"), -150.f);
    EXPECT_EQ(TryParseBool(" TRUE"), true);
    for (const char* bad : {"", "1.0", "1x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad));
    for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(TryParseFloat(bad));
    // Empty pieces count, also the one after the last comma.
    EXPECT_EQ(Join(Split("3,,5,", ','), "|"), "3||5|");
}

TEST(Text, DecodesUtf8AndSurvivesDamage) {
    const auto recode = [](std::string_view text) {
        std::string result;
        for (size_t at = 0; at < text.size();) AppendUtf8(result, DecodeUtf8(text, at));
        return result;
    };
    EXPECT_EQ(recode("aé中🚗"), "aé中🚗");
    // Each byte that belongs to no whole character becomes one U+FFFD and is stepped over singly,
    // so the loop moves on and ends.
    EXPECT_EQ(recode("\xC0\x80z\xE4\xB8"), "\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
