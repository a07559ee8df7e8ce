/*
 * Checks the helper utilities one by one against fixed results: byte conversion, text and URL
 * escaping, paths, checksums, scrambling, unzipping, JSON, reflection paths and transforms. Much
 * of it concerns bad input, which has to end in a DataError, a null or an unchanged value as each
 * helper defines. Work that might hang or take far too long runs inside EndsWithin, so that it
 * fails the test instead of stalling it. Engine and Vehicle are sample types shared by the JSON
 * and reflection tests.
 */
#include <sys/stat.h>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/core/utility/convert_utility.h"
#include "framework/core/utility/encrypt_utility.h"
#include "framework/core/utility/json.h"
#include "framework/core/utility/path_utility.h"
#include "framework/core/utility/text_utility.h"
#include "framework/core/utility/vandor_extension.h"
#include "framework/core/utility/verifier.h"
#include "framework/core/utility/zip.h"
#include "tests/support/child_process.h"
#include "tests/support/framework_stage.h"

namespace Bastrel {
namespace {

using engine::AsBytes;
using engine::Bytes;

TEST(ConvertUtility, ReadsFieldAfterFieldAndNeverPastTheEnd) {
    using namespace ConvertUtility;
    const std::vector<engine::Vec3> points = {{1, 2, 3}, {4, 5, 6}};
    const engine::Quat rotation(4, 1, 2, 3);
    engine::ByteWriter stream;
    for (const Bytes& field : {GetBytes(int16_t{-2}), GetBytes(points), GetBytes(rotation)})
        stream.Append(field);

    int index = 0;
    EXPECT_EQ(GetInt16(stream.bytes, index), -2);
    EXPECT_EQ(GetVector3Array(stream.bytes, index), points);
    // The int16 takes 2 bytes, the array a 4-byte count and two vectors of 12 bytes: 2 + 4 + 24 =
    // 30.
    EXPECT_EQ(index, 30);
    EXPECT_EQ(GetQuaternion(stream.bytes, index), rotation);
    // The constructor is given 4 first, yet the first float written is 1, so the bytes do not
    // follow the constructor's order.
    EXPECT_EQ(GetSingle(GetBytes(rotation)), 1);
    // The stream holds 30 + 16 = 46 bytes. An int32 at 43 would need bytes 43 to 46 and so runs
    // one past the end. A failed read must leave the index where it was.
    for (int bad : {-1, 43, 99}) {
        const int before = bad;
        EXPECT_THROW(GetInt32(stream.bytes, bad), engine::DataError);
        EXPECT_EQ(bad, before);
    }
    // The bytes are read as a count of 2147483647 vectors with none behind it. The count has to be
    // checked against the bytes left.
    EXPECT_THROW(GetVector2Array(GetBytes(INT32_MAX)), engine::DataError);
}

TEST(TextUtility, SplitsLinesAndEscapes) {
    // A carriage return with a line feed is one break, an empty line is kept, and a break at the
    // very end adds no further line.
    EXPECT_EQ(engine::Join(TextUtility::SplitToLines("a\r\n\nb\r"), "|"), "a||b");
    EXPECT_TRUE(TextUtility::SplitToLines("").empty());
    EXPECT_EQ(WebUtility::EscapeString("a b/é~"), "a%20b%2F%C3%A9~");
    // Lower-case hex digits are accepted. A percent sign without two hex digits after it stays as
    // it is, like %4x and the last one here.
    EXPECT_EQ(WebUtility::UnEscapeString("a%20b%2f%C3%A9%4x%"), "a b/é%4x%");
}

TEST(PathUtility, BuildsNamesAndUrls) {
    using namespace PathUtility;
    // Backslashes turn into slashes, a rooted later part replaces what came before it, and empty
    // parts are skipped. A local path gets three slashes after file: whether or not it began with
    // one, and a URL that has its scheme is left alone. The checksum is padded to eight hex
    // digits, so 255 gives 000000ff.
    const std::pair<std::string, const char*> cases[] = {
        {GetCombinePath("a\\b", "c"), "a/b/c"},
        {GetCombinePath("a", "/b"), "/b"},
        {GetCombinePath({"a/", "", "b"}), "a/b"},
        {GetRemotePath("/a/b"), "file:///a/b"},
        {GetRemotePath({"a", "b"}), "file:///a/b"},
        {GetRemotePath("http://host/a"), "http://host/a"},
        {GetResourceNameWithCrcAndSuffix("ui", 255), "ui.000000ff.dat"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST(PathUtility, RemovesOnlyFoldersWithoutFiles) {
    const TempDir root;
    root.Write("kept/file", "x");
    for (const char* empty : {"kept/empty", "gone/a/b"})
        std::filesystem::create_directories(root / empty);
    EXPECT_TRUE(PathUtility::RemoveEmptyDirectory(root / "gone"));
    // The result tells whether the folder itself went. The root stays because of kept/file, but
    // the empty folder inside it is still removed.
    EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(root.Path()));
    EXPECT_FALSE(std::filesystem::exists(root / "kept/empty"));
    EXPECT_TRUE(std::filesystem::exists(root / "kept/file"));
}

TEST(Verifier, GivesTheStandardCheckValues) {
    // This is the well-known CRC-32 check value of the digits 1 to 9, highest byte first.
    const Verifier::Checksum check = {0xCB, 0xF4, 0x39, 0x26};
    const auto digits = AsBytes("123456789");
    const TempDir folder;
    folder.Write("digits", "123456789");
    Verifier::Crc32 inBlocks;
    // The arguments after the data are offset and count. Hashing 4 bytes and then 5 must give the
    // same sum as hashing all 9 at once.
    inBlocks.HashCore(digits, 0, 4);
    inBlocks.HashCore(digits, 4, 5);

    EXPECT_EQ(Verifier::GetCrc32(digits), check);
    EXPECT_EQ(inBlocks.HashFinal(), check);
    EXPECT_EQ(Verifier::GetCrc32(folder / "digits"), check);
    // A missing file gives a checksum of zeros, while a path that exists but is no regular file
    // throws.
    EXPECT_EQ(Verifier::GetCrc32(folder / "missing"), Verifier::Checksum{});
    EXPECT_THROW(Verifier::GetCrc32(folder.Path()), std::system_error);
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. The pipe has to be recognized before that, hence the time limit.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(EndsWithin(10, [&] {
        try {
            Verifier::GetCrc32(folder / "pipe");
            return false;
        } catch (const std::system_error& failure) {
            return std::string_view(failure.what()).find("named pipe") != std::string_view::npos;
        }
    }));
    EXPECT_EQ(Verifier::GetMd5(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(EncryptUtility, QuickScramblingStopsAfter220Bytes) {
    Bytes bytes(300);
    EncryptUtility::GetQuickXorBytes(bytes, Bytes{1, 2, 3});
    // The buffer starts as zeros, so a scrambled byte shows the key byte used. 1 % 3 picks the 2,
    // 219 % 3 = 0 picks the 1, and byte 220 is the first left untouched.
    EXPECT_EQ((Bytes{bytes[1], bytes[219], bytes[220]}), (Bytes{2, 1, 0}));
}

TEST(Zip, JoinsChunksAndRefusesDamage) {
    FrameworkStage stage("");
    Bytes gzip = {31, 139, 8,   0,   0,   0,   0,   0,   2,   3,   237, 193, 1,  13, 0,
                  0,  0,   194, 160, 222, 79,  111, 14,  55,  160, 0,   0,   0,  0,  0,
                  0,  0,   0,   0,   224, 223, 0,   140, 214, 32,  220, 16,  39, 0,  0};
    EXPECT_EQ(Zip::Decompress(gzip), Bytes(10'000, 'z'));
    // A gzip stream ends with a checksum and a length, so the lost byte comes after all the packed
    // data. The result is refused even so.
    gzip.pop_back();
    EXPECT_THROW(Zip::Decompress(gzip), engine::DataError);
    EXPECT_THROW(Zip::Decompress(AsBytes("plain text")), engine::DataError);
}

struct Engine {
    static void Describe(engine::TypeBuilder<Engine>& type);
    float m_MaxSpeed = 0.1f;
};
struct Vehicle {
    static void Describe(engine::TypeBuilder<Vehicle>& type);
    Engine motor;
    std::string name = "new";
    std::vector<int> gears;
};
// The fields listed here are the ones that Json writes and that ReflectionUtility finds by name.
ENGINE_TYPE(Engine, void, m_MaxSpeed);
ENGINE_TYPE(Vehicle, void, motor, name, gears);

TEST(Json, KeepsFieldOrderAndDefaults) {
    FrameworkStage stage("");
    Mod::Setting->SetObject("car", Vehicle{.name = "\"é", .gears = {1, 2}});
    // The float is written as 0.1, not as the longer number it becomes when widened to double.
    EXPECT_EQ(Mod::Setting->GetString("car"),
              R"({"motor":{"m_MaxSpeed":0.1},"name":"\"é","gears":[1,2]})");
    EXPECT_EQ(Mod::Setting->GetObject<Vehicle>("car").gears, (std::vector{1, 2}));
    EXPECT_EQ(Mod::Setting->GetObject("none", Vehicle{.name = "given"}).name, "given");
    // An unknown key is passed over, and a field the text does not mention keeps its default.
    EXPECT_EQ(Json::ToObject<Vehicle>(R"({"unknown":1,"gears":[]})")->name, "new");
    // In turn: text cut short, a list where an object belongs, an object where a string belongs, a
    // number too large for an int, and no text at all.
    for (const std::string bad : {"{", "[1]", R"({"name":{}})", R"({"gears":[1e30]})", ""})
        EXPECT_THROW(Json::ToObject<Vehicle>(bad), engine::DataError) << bad;
    // Nesting this deep must end in an error before recursion can use up the stack.
    EXPECT_THROW(Json::ToObject<Vehicle>(std::string(99'999, '[') + std::string(99'999, ']')),
                 engine::DataError);

    Json::Handler = nullptr;
    EXPECT_FALSE(Json::ToObject<Vehicle>("{}"));
    EXPECT_EQ(stage.log.Take("JSON handler is null."), 1);
}

TEST(Json, ReadsEveryKindOfValueInOrderAndAKeyThatComesAgainInItsFirstPlace) {
    const engine::Value value =
        Json::Parse(R"({"b":[true,null,-5,2.5,"x",{}],"a":1,"big":18446744073709551615,"a":[]})");
    const auto* map = value.If<engine::Value::Map>();
    ASSERT_TRUE(map);
    std::vector<std::string> keys;
    for (const auto& [key, item] : *map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "big"}));
    EXPECT_TRUE(value.Find("a")->If<engine::Value::List>()) << "The later value wins.";
    // 18446744073709551615 is above the largest int64, so it becomes a double and loses exactness.
    EXPECT_TRUE(value.Find("big")->If<double>());
    const auto& list = *value.Find("b")->If<engine::Value::List>();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(*list[0].If<bool>(), true);
    EXPECT_TRUE(list[1].IsNull());
    EXPECT_EQ(*list[2].If<int64_t>(), -5);
    EXPECT_EQ(*list[3].If<double>(), 2.5);
    EXPECT_EQ(*list[4].If<std::string>(), "x");
    EXPECT_TRUE(list[5].If<engine::Value::Map>());
    EXPECT_EQ(*Json::Parse("7").If<int64_t>(), 7);

    // Sixty-four levels are read, and no more.
    EXPECT_NO_THROW(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_THROW(Json::Parse(std::string(65, '[') + std::string(65, ']')), engine::DataError);
    // In turn: nothing, a comma before the closing bracket, a second value after the first, a
    // missing colon, and a byte that can't occur in UTF-8.
    for (const std::string bad : {"", "[1,]", "1 2", R"({"a" 1})", "\"\xff\""})
        EXPECT_THROW(Json::Parse(bad), engine::DataError) << bad;

    // A long list of records and an object of many keys come whole, each entry for a few steps:
    // a second or so, where an object that looked through its keys for each new one would take
    // minutes.
    constexpr int kMany = 400'000;
    std::string records = "[", wide = "{";
    for (int i = 0; i < kMany; ++i) {
        records += engine::Format(R"({0}{"level":{1}})", i ? "," : "", i);
        wide += engine::Format(R"({0}"k{1}":{1})", i ? "," : "", i);
    }
    // The texts are built before the limit starts, so it covers only the parsing and the lookups.
    EXPECT_TRUE(EndsWithin(20, [&] {
        const engine::Value manyRecords = Json::Parse(records + "]");
        const engine::Value manyKeys = Json::Parse(wide + "}");
        const auto* list = manyRecords.If<engine::Value::List>();
        const auto* map = manyKeys.If<engine::Value::Map>();
        return list && std::ssize(*list) == kMany &&
               *list->back().Find("level")->If<int64_t>() == kMany - 1 && map &&
               std::ssize(*map) == kMany && *manyKeys.Find("k399999")->If<int64_t>() == kMany - 1;
    }));
}

TEST(ReflectionUtility, FollowsDottedPathsBothWays) {
    using namespace ReflectionUtility;
    Vehicle vehicle;
    const TypedObject source{GetType("Bastrel.Vehicle"), &vehicle};
    const engine::Type* type = source.type;
    // The type goes in as that of the object and comes out as that of the field reached, so it
    // can't be reused as the starting type.
    EXPECT_EQ(GetFieldValueFromPath(&vehicle, type, "motor.m_MaxSpeed"), &vehicle.motor.m_MaxSpeed);
    EXPECT_EQ(type, &engine::TypeOf<float>());
    EXPECT_EQ(GetParentObject("motor.m_MaxSpeed", source).As<Engine>(), &vehicle.motor);
    EXPECT_EQ(GetFieldInfoFromPath(source, "missing.name"), nullptr);
    // The accessor must return a reference. Without auto& it would return a copy of the float,
    // which no longer belongs to the vehicle.
    EXPECT_EQ(GetFieldPath<Vehicle>([](Vehicle & x) -> auto& { return x.motor.m_MaxSpeed; }),
              "motor.m_MaxSpeed");
    // The prefix goes, and a run of capitals stays together as one word until the next word
    // begins.
    EXPECT_EQ(FieldNameForDisplay("m_MaxUISpeed"), "Max UI Speed");
}

TEST(VandorExtension, EditsOneAxisAndTurnsAboutTheVertical) {
    Stage stage("");
    engine::Transform& transform = engine::Node::Create("Car").transform;
    VandorExtension::SetPositionY(transform, 5);
    VandorExtension::AddLocalScaleZ(transform, 2);
    VandorExtension::LookAt2D(transform, {3, 0});
    // The target is where the car already stands, so there is no direction to turn to. It must
    // keep facing along x from the call before.
    VandorExtension::LookAt2D(transform, {0, 0});
    EXPECT_EQ(transform.Position(), engine::Vec3(0, 5, 0));
    EXPECT_EQ(transform.LocalScale(), engine::Vec3(1, 1, 3));
    EXPECT_NEAR(transform.Forward().x, 1, 1e-5);
}

}  // namespace
}  // namespace Bastrel
