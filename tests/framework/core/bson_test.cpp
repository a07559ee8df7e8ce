/*
 * Checks Bson's bytes in both directions: against bytes written by hand, with members of the wrong
 * type or unknown, at the nesting limit, and with damaged input. A value starts with a byte for
 * its type; numbers follow lowest byte first, text after its length, and arrays and objects after
 * a four-byte count of the bytes they hold. Misfits that can be stepped over are logged and
 * reading goes on, while broken bytes throw a DataError. Crew, which holds more crews, is the
 * nested type throughout.
 */
#include "framework/core/bson/bson.h"

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/render/mesh_data.h"
#include "tests/support/log_watch.h"

namespace Bastrel {
namespace {

using engine::Bytes;
using engine::DataError;

// 258 is 0x102, so its two low bytes differ and a lost or swapped byte shows.
enum class Gear { Low = 1, High = 258 };

struct Crew {
    static void Describe(engine::TypeBuilder<Crew>& type);
    bool operator==(const Crew&) const = default;

    std::optional<std::string> Name;
    Gear Box = Gear::Low;
    std::vector<Crew> Mates;
};
// Members are written in the order named here, which the bytes below follow.
ENGINE_TYPE(Crew, void, Name, Box, Mates);

struct Undescribed {};

template <class T>
void ExpectBytes(const T& value, const Bytes& bytes) {
    EXPECT_EQ(Bson::ToBson(value), bytes);
    // Compares bytes again instead of values, because reading need not give back an equal value:
    // an empty optional in a list is gone afterwards.
    EXPECT_EQ(Bson::ToBson(Bson::ToObject<T>(bytes).value()), bytes);
}

const Crew kCrew{"Al", Gear::High, {Crew{}}};
// 27 opens an object, and 54 counts what follows its five-byte head, 59 bytes in all. The array of
// mates holds 25: five for the inner crew's head and 20 for its members. The inner crew has no
// name, so that member is left out altogether.
const Bytes kCrewBytes{27,  54,  0,   0,  0,   4,   'N', 'a', 'm', 'e', 16,  2,   'A', 'l', 3,
                       'B', 'o', 'x', 15, 2,   1,   0,   0,   5,   'M', 'a', 't', 'e', 's', 17,
                       25,  0,   0,   0,  27,  20,  0,   0,   0,   3,   'B', 'o', 'x', 15,  1,
                       0,   0,   0,   5,  'M', 'a', 't', 'e', 's', 17,  0,   0,   0,   0};

TEST(Bson, MatchesBytesWrittenByHand) {
    const LogWatch log;
    ExpectBytes(true, {1, 1});
    ExpectBytes(int8_t{-2}, {2, 0xfe});
    ExpectBytes(u'\u20ac', {4, 0xe2, 0x82, 0xac});
    ExpectBytes(5, {7, 5, 0, 0, 0});
    ExpectBytes(UINT64_MAX - 1, {10, 0xfe, 255, 255, 255, 255, 255, 255, 255});
    // 15 with one decimal place; the last byte, 0x80, holds the minus sign.
    ExpectBytes(engine::Decimal::Parse("-1.5"),
                {11, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x80});
    // 0x3e8 is 1000, the milliseconds since 1970 began; the 999 leaves no trace.
    ExpectBytes(engine::DateTime(1970, 1, 1, 0, 0, 1, 999), {14, 0xe8, 3, 0, 0, 0, 0, 0, 0});
    ExpectBytes(std::string("Item"), {16, 4, 'I', 't', 'e', 'm'});
    ExpectBytes(std::vector<std::optional<int>>{1, std::nullopt, 2},
                {17, 10, 0, 0, 0, 7, 1, 0, 0, 0, 7, 2, 0, 0, 0});
    ExpectBytes(Color32{1, 2, 3, 4}, {22, 1, 2, 3, 4});
    ExpectBytes(engine::kNoRotation, {23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3f});
    // A rectangle is written as its corner and size: the third number is 3 - 1 = 2.
    ExpectBytes(engine::Rect{{1, 0}, {3, 0}},
                {25, 0, 0, 0x80, 0x3f, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0});
    ExpectBytes(std::map<std::string, uint8_t>{{"a", 9}}, {27, 4, 0, 0, 0, 1, 'a', 3, 9});
    ExpectBytes(kCrew, kCrewBytes);

    const Bytes longText = Bson::ToBson(std::string(300, 'x'));
    // The length takes seven bits a byte, lowest first: 300 is 2 * 128 + 44, so 44 with the top
    // bit set gives 0xac, then 2.
    EXPECT_EQ(Bytes(longText.begin(), longText.begin() + 4), (Bytes{16, 0xac, 2, 'x'}));
    EXPECT_EQ(Bson::ToObject<std::string>(longText)->size(), 300u);
}

TEST(Bson, AValueOfAnotherTypeOrAnUnknownMemberIsLoggedAndReadingGoesOn) {
    LogWatch log;
    const Bytes five{7, 5, 0, 0, 0};
    // The value comes back as the int it was written as, not turned into a float; the cast to int
    // would throw otherwise.
    EXPECT_EQ(std::any_cast<int>(Bson::Reader(five).Decode<float>()), 5);
    EXPECT_EQ(log.Take("Bson type is int, but expect float"), 1);

    const Bytes extra{27, 12, 0, 0, 0, 1, 'X', 3, 9, 4, 'N', 'a', 'm', 'e', 16, 1, 'B'};
    EXPECT_EQ(Bson::ToObject<Crew>(extra)->Name, "B");
    EXPECT_EQ(log.Take("The type Bastrel.Crew doesn't have the property 'X'"), 1);
}

TEST(Bson, AnObjectWhereAPlainValueIsExpectedIsReadAsItsDefault) {
    LogWatch log;
    const Bytes boxes{17, 22, 0, 0, 0,   27, 12, 0,   0, 0, 1, 'X', 7, 5,
                      0,  0,  0, 1, 'Y', 16, 1,  'a', 7, 9, 0, 0,   0};
    // The object counts as int's 0, and its members are read past, so the 9 after it is still
    // found.
    EXPECT_EQ(Bson::ToObject<std::vector<int>>(boxes), (std::vector{0, 9}));
    EXPECT_EQ(log.Take("The type int doesn't have the property 'X'"), 1);
    EXPECT_EQ(log.Take("The type int doesn't have the property 'Y'"), 1);

    const Bytes crew{27, 17, 0, 0, 0,   3,   'B', 'o', 'x', 27, 0,
                     0,  0,  0, 4, 'N', 'a', 'm', 'e', 16,  1,  'C'};
    // Box keeps Low, its initial value, rather than a Gear of 0.
    EXPECT_EQ(Bson::ToObject<Crew>(crew), (Crew{.Name = "C"}));
}

/// `crews` crews, each the only mate of the one before; each is an object and an array.
Crew Chain(int crews) {
    Crew chain;
    for (int crew = 1; crew < crews; ++crew) chain = Crew{.Mates = {chain}};
    return chain;
}

TEST(Bson, WhatIsWrittenReadsBackAlsoWhenNestedTooDeeply) {
    LogWatch log;
    const struct {
        int crews;
        bool inList;
    } cases[] = {{49, true}, {50, false}, {50, true}, {51, false}, {200, true}};
    for (const auto& c : cases) {
        // The outermost value is level 1. Fifty crews alone make exactly 100 levels and pass; a
        // list around them makes 101. What lies deeper is left out when written, with one message
        // however much is cut, so at most 50 crews come back.
        const int levels = 2 * c.crews + c.inList;
        const std::optional<Crew> readBack =
            c.inList ? Bson::ToObject<std::vector<Crew>>(Bson::ToBson(std::vector{Chain(c.crews)}))
                           .value_or(std::vector<Crew>(2))
                           .front()
                     : Bson::ToObject<Crew>(Bson::ToBson(Chain(c.crews)));
        EXPECT_EQ(readBack, Chain(std::min(c.crews, 50))) << levels;
        EXPECT_EQ(log.Take("nested deeper than 100 levels"), levels > 100 ? 1 : 0) << levels;
    }
}

TEST(Bson, HostileBytesEndInAnError) {
    LogWatch log;
    for (size_t size = 1; size < kCrewBytes.size(); ++size)
        EXPECT_THROW(Bson::ToObject<Crew>(std::span(kCrewBytes).first(size)), DataError) << size;
    // Flips each of the 472 bits in turn. Every flip must throw, give another crew or log
    // something.
    for (size_t bit = 0; bit < kCrewBytes.size() * 8; ++bit) {
        Bytes damaged = kCrewBytes;
        damaged[bit / 8] ^= 1 << bit % 8;
        bool noticed = true;
        try {
            noticed = Bson::ToObject<Crew>(damaged) != kCrew;
        } catch (const DataError&) {
        }
        // Adding the two counts runs both calls, which an or would not, so no message is left over
        // for the next bit.
        noticed |= log.Take("Bson type is") + log.Take("doesn't have the property") > 0;
        EXPECT_TRUE(noticed) << bit;
    }

    // Crews within crews, each an object and an array, past what is read.
    Bytes deep{17, 0, 0, 0, 0};
    // Built by hand because Bson's writer stops at 100 levels. 51 rounds of two levels around the
    // first array make 103.
    for (int level = 1; level < 102; level += 2) {
        Bytes crew{27, 0, 0, 0, 0, 5, 'M', 'a', 't', 'e', 's'};
        crew.insert(crew.end(), deep.begin(), deep.end());
        // Filled in once the content is known. 16 bytes are added per round, so the length
        // outgrows one byte but fits in two.
        crew[1] = static_cast<uint8_t>(crew.size() - 5);
        crew[2] = static_cast<uint8_t>((crew.size() - 5) >> 8);
        deep = {17, static_cast<uint8_t>(crew.size()), static_cast<uint8_t>(crew.size() >> 8), 0,
                0};
        deep.insert(deep.end(), crew.begin(), crew.end());
    }
    EXPECT_THROW(Bson::ToObject<std::vector<Crew>>(deep), DataError);
    // The length says 2,147,483,647 bytes and one follows. The next text ends halfway through a
    // two-byte character.
    EXPECT_THROW(Bson::ToObject<std::string>(Bytes{16, 255, 255, 255, 255, 7, 'a'}), DataError);
    EXPECT_THROW(Bson::ToObject<std::string>(Bytes{16, 1, 0xc3}), DataError);
    EXPECT_THROW(Bson::ToObject<Undescribed>(Bytes{27, 0, 0, 0, 0}), DataError);
}

}  // namespace
}  // namespace Bastrel
