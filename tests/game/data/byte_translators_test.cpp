/*
 * Checks how texts and records are turned into bytes and back: the exact layout of a text behind
 * its length, and a serialiser that restores an equal value but answers a wrong type or cut bytes
 * with DataError.
 */
#include "game/data/utility/byte_translators.h"

#include <gtest/gtest.h>

namespace Bastrel {
namespace {

using engine::Bytes;
using engine::DataError;

struct Livery {
    static void Describe(engine::TypeBuilder<Livery>& type);
    bool operator==(const Livery&) const = default;

    std::string name;
    std::vector<engine::Color> paints;
    engine::Vec3 offset{};
};
ENGINE_TYPE(Livery, void, name, paints, offset);

TEST(ByteTranslators, TextsFollowTheirLengthInBytes) {
    using namespace ReadWriteStringUtility;
    Bytes bytes = GetBytesWithSize("abc");
    EXPECT_EQ(bytes, (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));
    std::ranges::copy(GetBytesWithSize("车"), std::back_inserter(bytes));
    // Four bytes of 255 in the place of a length, with no text after them.
    bytes.insert(bytes.end(), {255, 255, 255, 255});

    int index = 0;
    EXPECT_EQ(GetStringWithSize(bytes, index), "abc");
    EXPECT_EQ(GetStringWithSize(bytes, index), "车");
    EXPECT_THROW(GetStringWithSize(bytes, index), DataError);
    // The texts take 4 + 3 and 4 + 3 bytes, as the Chinese character has three in UTF-8. The
    // refused read leaves the index at 14, where it began.
    EXPECT_EQ(index, 14);
}

TEST(ByteTranslators, TheGeneralSerialiserReadsBackExactlyAndOnlyItsOwnType) {
    using Translator = StructTranslatorUtility;
    // 0.123f and 1e-7f would come back changed if floats were written with too few digits.
    const Livery livery{"dusk", {{0.123f, 2, 0, 1}}, {1, -2, 1e-7f}};
    const Bytes bytes = Translator::ToByteArrayCommon(livery);
    EXPECT_EQ(Translator::ToStructureCommon<Livery>(bytes), livery);
    EXPECT_THROW(Translator::ToStructureCommon<std::string>(bytes), DataError);
    // Tries each cut from one byte up to one short of the whole.
    for (size_t size = 1; size < bytes.size(); ++size)
        EXPECT_THROW(Translator::ToStructureCommon<Livery>(std::span(bytes).first(size)),
                     DataError);
    // A Vec3 takes three floats, 12 bytes, so 11 are one too few.
    EXPECT_THROW(Translator::ToStructureWithMarshall<engine::Vec3>(Bytes(11)), DataError);
}

}  // namespace
}  // namespace Bastrel
