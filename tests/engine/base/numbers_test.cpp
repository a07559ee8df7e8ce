/*
 * Checks the exact number types and the random generator at the edges where built-in arithmetic
 * overflows, rounds or varies. Decimal results are compared as text, because the count of trailing
 * zeros is part of the value's form.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/decimal.h"
#include "engine/base/random.h"

namespace engine {
namespace {

TEST(BigInteger, CrossesTheEdgeOfSixtyFourBitsBothWays) {
    const BigInteger highest = INT64_MAX, lowest = INT64_MIN;
    EXPECT_EQ((highest + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((lowest - 1).ToString(), "-9223372036854775809");
    // The one 64-bit quotient that does not fit in 64 bits.
    EXPECT_EQ(lowest / -1, highest + 1);
    EXPECT_EQ(-lowest, highest + 1);
    EXPECT_EQ((highest * highest / highest).ToInt64(), INT64_MAX);
    EXPECT_LT(lowest * 2, 0);
    // Division drops the fraction towards zero, so -3.5 becomes -3.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ((BigInteger::PowerOfTen(40) + 7) % 10, 7);
    EXPECT_THROW(highest / 0, std::domain_error);
}

TEST(BigInteger, ReadsBaseTenOnly) {
    // A leading zero does not mean octal. Spaces around the number are allowed, but none inside
    // it.
    EXPECT_EQ(BigInteger::Parse("010"), 10);
    EXPECT_EQ(BigInteger::Parse(" -0100000000000000000000 "), -BigInteger::PowerOfTen(20));
    for (const char* bad : {"", "-", "1.5", "0x10", "1 000000000000000000000", "+-1"})
        EXPECT_THROW(BigInteger::Parse(bad), std::invalid_argument) << bad;
}

TEST(Decimal, ComputesExactlyAndRoundsOnlyWhatDoesNotFit) {
    const auto d = Decimal::Parse;
    const std::pair<Decimal, const char*> cases[] = {
        {d("0.1") + d("0.2"), "0.3"},
        {d("1.50") * 2, "3.00"},
        {Decimal(1235) / 1000, "1.235"},
        {Decimal(10) / d("0.01"), "1000"},
        {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
        {Decimal::Max() - d("0.5"), "79228162514264337593543950334"},
        {Decimal::Max() / d("1e26"), "792.28162514264337593543950335"},
        {d("2.5").Round(), "2"},
        {d("-2.5").Floor(), "-3"},
        {d("2.1").Ceiling(), "3"},
        {d(" 1,234.5- "), "-1234.5"},
        {d("1.2E+3"), "1200"},
        {Decimal(1.15f), "1.15"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
        // The bits keep the scale too, so "3.00" does not return as "3".
        EXPECT_EQ(Decimal::FromBits(value.ToBits())->ToString(), text);
    }
    // Equality ignores the scale that the text shows.
    EXPECT_EQ(d("1.0"), 1);
    // 1.5 is stored as 15 with a scale of 1 in 0x00010000, and the top bit is the sign.
    EXPECT_EQ(d("-1.5").ToBits(), (Decimal::Bits{15, 0, 0, 0x80010000}));
    EXPECT_THROW(Decimal::Max() + 1, std::overflow_error);
    for (const char* bad : {"", ".", "1e", "1.2.3", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
}

TEST(Random, RepeatsFromASeedAndCoversItsRange) {
    // Pins the sequence itself, so a different generator fails even if it repeats faithfully.
    EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF);

    const auto drawAfterSeeding = [](uint64_t seed) {
        // Seeding reaches both the shared generator and ones created later without a seed.
        Random::SeedAll(seed);
        return std::pair(Random::Shared().Next(), Random().Next());
    };
    EXPECT_EQ(drawAfterSeeding(1), drawAfterSeeding(1));
    EXPECT_NE(drawAfterSeeding(1), drawAfterSeeding(2));

    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Next(-2, 2));
    // The upper bound is excluded: 2 is never drawn.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Next(0), 0);
}

}  // namespace
}  // namespace engine
