/*
 * Checks pictures along their whole way: levels stored as PNGs, encoded, packed into a bundle,
 * loaded, decoded, and cut into sprites. Many cases claim more than their bytes hold and expect a
 * DataError, some with peak memory compared before and after, so that a refusal that comes only
 * after a large allocation fails too. Texture::sharpestScale is shared by all textures, so the
 * test that lowers it sets it back to infinity at its end.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(Texture, KeepsNoLevelSharperThanTheLargestScreenCanShow) {
    TextureData stored;
    // Sharpest first; size over scale is 20 for each of the three, so they show one picture at
    // three densities.
    for (const auto& [size, scale] : {std::pair{30, 1.5f}, {20, 1.0f}, {15, 0.75f}})
        stored.levels.push_back({size, size, scale, ImageData(size, size).ToPng()});
    const Bytes bytes = stored.Encode();

    // The level kept as sharpest is the smallest that still reaches the limit. For 1.2 that is the
    // one of 1.5, since 1.0 falls short, so three stay; for 1.0 the middle one is enough, and for
    // 0.7 the last.
    const struct {
        float sharpestScale;
        size_t levels;
    } cases[] = {{std::numeric_limits<float>::infinity(), 3}, {1.2f, 3}, {1.0f, 2}, {0.7f, 1}};
    for (const auto& c : cases) {
        Texture::sharpestScale = c.sharpestScale;
        Texture texture;
        ByteReader reader(bytes);
        ReadContext links;
        texture.Decode(reader, links);
        EXPECT_EQ(texture.Data().levels.size(), c.levels) << c.sharpestScale;
        EXPECT_EQ(texture.Data().levels.back().width, 15) << c.sharpestScale;
        // The size stays that of the sharpest stored level, also when that level was dropped.
        EXPECT_EQ(texture.Size(), glm::ivec2(30)) << c.sharpestScale;
    }
    Texture::sharpestScale = std::numeric_limits<float>::infinity();
}

TEST(Texture, FromABundleReadsItsPictureFromTheFileUntilThatChanges) {
    ImageData image(3, 2);
    image.At(2, 1) = {10, 20, 30, 255};
    TextureData stored;
    stored.levels.push_back({3, 2, 1, image.ToPng()});
    const PackedAsset asset = PackAsset("picture", "Texture", stored.Encode(), false);
    const Bytes bundle = EncodeBundle({&asset});
    const TempDir folder;
    const std::string path = folder / "pictures.bundle";
    // Writes the file anew on each call. The bundle's pointer is a temporary, so only the asset is
    // left to the caller.
    const auto load = [&] {
        WriteFile(path, bundle);
        return Bundle::Open(path)->Load("picture");
    };
    // The PNG is decoded here and not in load, so a file that changed in between shows up as an
    // exception from this call.
    const auto decode = [](const Asset& texture) {
        return ImageData(DecodedPng(static_cast<const Texture&>(texture).Data().levels[0].png));
    };

    // Its bundle closes as its last holder lets go, and the file is replaced.
    const std::shared_ptr<Asset> replaced = load();
    const std::shared_ptr<Asset> changed = load();
    EXPECT_EQ(decode(*replaced), image);

    // Opening for both reading and writing keeps the content, so one byte is overwritten and the
    // length stays as it was.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-20, std::ios::end);
    file.put('?');
    file.close();
    EXPECT_THROW(decode(*changed), DataError);
}

/// A PNG of one pixel whose header says it is `width` by `height`, in colour or in shades of grey,
/// which the decoder turns into four times the bytes.
Bytes PngThatSays(uint32_t width, uint32_t height, bool grey = true) {
    Bytes png = ImageData(1, 1).ToPng();
    // The signature takes 8 bytes and the length 4, so the chunk's name starts at 12, its width at
    // 16 and its height at 20.
    constexpr size_t kHeader = 12, kHeaderBody = 13;  // After the signature: length, "IHDR".
    // Byte 9 of the header's body is the colour type, and 0 means grey.
    if (grey) png[kHeader + 4 + 9] = 0;
    // PNG numbers have their highest byte first: 30,000 is 0x7530 and becomes 0, 0, 0x75, 0x30.
    for (const auto& [at, value] : {std::pair{kHeader + 4, width}, {kHeader + 8, height}}) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
    // The checksum covers the chunk's name and body, 17 bytes. It has to match the new size, or
    // the picture could be refused for its checksum instead.
    const uint32_t crc = Crc32(ByteView(png).subspan(kHeader, 4 + kHeaderBody));
    for (int i = 0; i < 4; ++i)
        png[kHeader + 4 + kHeaderBody + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(Png, LargerThanATextureCanBeIsRefusedBeforeItIsDecoded) {
    const size_t before = PeakMemory();
    // The first two claim 480 million pixels, 1.92 GB at four bytes each. The last two have few
    // pixels but one side that is too long, so the sides are limited as well as the area.
    const struct {
        uint32_t width, height;
        bool grey;
    } cases[] = {
        {30'000, 16'000, true}, {30'000, 16'000, false}, {4097, 1, true}, {1, 70'000, true}};
    for (const auto& [width, height, grey] : cases) {
        const Bytes png = PngThatSays(width, height, grey);
        EXPECT_LT(png.size(), 120u);
        try {
            DecodedPng decoded(png);
            ADD_FAILURE() << width << " by " << height << " is decoded.";
        } catch (const DataError& refusal) {
            // The message has to name the claimed size, which tells this refusal from a DataError
            // with another cause.
            EXPECT_THAT(refusal.what(), testing::HasSubstr(fmt::format("{} by {}", width, height)));
        }
    }
    EXPECT_LT(PeakMemory() - before, 64u << 20);
    // An ordinary picture still passes, so the refusals above are not a decoder that refuses
    // everything.
    EXPECT_EQ(ImageData::FromPng(ByteView(ImageData(1, 1).ToPng())), ImageData(1, 1));
}

TEST(Png, WhoseChunkSaysItIsLargerThanTheFileIsRefusedBeforeRoomIsMadeForIt) {
    Bytes png = ImageData(1, 1).ToPng();
    // The length 0x4600000d is 1,174,405,133, while a single byte of data follows. A PNG ends with
    // an empty chunk of 12 bytes, and this one goes in just before it.
    const uint8_t hugeChunk[] = {0x46, 0, 0, 0x0d, 'I', 'D', 'A', 'T', 'B'};
    png.insert(png.end() - 12, std::begin(hugeChunk), std::end(hugeChunk));
    try {
        DecodedPng decoded{ByteView(png)};
        ADD_FAILURE() << "It is decoded.";
    } catch (const DataError& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("a chunk of 1174405133 bytes"));
    }
}

TEST(Texture, AskingForMoreLevelsOrPixelsThanItsBytesHoldIsRefusedAtOnce) {
    // Eight megabytes of nothing deflate to about eight kilobytes.
    ByteWriter levels;
    // The count is no larger than the number of bytes after it, so comparing those two alone would
    // not refuse it.
    levels.WriteCount(8'000'000);
    levels.Append(Bytes(8'000'000));
    TextureData huge;
    // The level claims 100,000 by 100,000, but its PNG holds one pixel.
    huge.levels.push_back({100'000, 100'000, 1, ImageData(1, 1).ToPng()});
    const PackedAsset assets[] = {PackAsset("levels", "Texture", levels.bytes),
                                  PackAsset("huge", "Texture", huge.Encode())};
    EXPECT_LT(assets[0].stored.size(), 10'000u);
    const TempDir folder;
    const std::string path = folder / "pictures.bundle";
    WriteFile(path, EncodeBundle({&assets[0], &assets[1]}));
    const std::shared_ptr<Bundle> bundle = Bundle::Open(path);
    // Taken once the big buffers above have been made, so that they count towards the base and not
    // the loading.
    const size_t before = PeakMemory();
    for (const char* name : {"levels", "huge"}) EXPECT_THROW(bundle->Load(name), DataError) << name;
    EXPECT_LT(PeakMemory() - before, 64u << 20);
}

/// Gives every link to a texture the one it holds.
struct TextureLinks : ReadContext {
    // Ignores the name and type asked for, so the link written as "atlas" below finds this
    // texture.
    std::shared_ptr<Object> FindAsset(const Value&, const Type&) override { return texture; }
    std::shared_ptr<Texture> texture;
};

TEST(Sprite, WhosePlaceIsNotWithinItsTextureIsRefused) {
    ImageData image(4, 2, {200, 100, 50, 255});
    // Marks the right end of row 0, to tell which pixel a sprite has cut out.
    image.At(3, 0) = {10, 20, 30, 255};
    TextureData stored;
    stored.levels.push_back({4, 2, 1, image.ToPng()});
    const Bytes texture = stored.Encode();
    TextureLinks links;
    links.texture = std::make_shared<Texture>();
    ByteReader textureReader(texture);
    links.texture->Decode(textureReader, links);

    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The second case cuts the single pixel at 3, 0: its v from 0.5 to 1 picks row 0, so v grows
    // upwards while rows count downwards. An empty place is accepted and a reversed one refused.
    // NaN has a case of its own because every ordering comparison with it is false.
    const struct {
        Rect uv;
        bool isRefused;
    } cases[] = {{{{0, 0}, {1, 1}}, false},
                 {{{0.75f, 0.5f}, {1, 1}}, false},
                 {{{0.5f, 0.5f}, {0.5f, 0.5f}}, false},
                 {{{-0.25f, 0}, {1, 1}}, true},
                 {{{0, 0}, {1, 3}}, true},
                 {{{0.75f, 0}, {0.25f, 1}}, true},
                 {{{kNan, 0}, {1, 1}}, true},
                 {{{0, 0}, {1, kInfinity}}, true}};
    for (const auto& c : cases) {
        ByteWriter writer;
        // Decode reads in this order: first the link to the texture, then the shape.
        writer.WriteString("atlas");
        writer.Write(SpriteShape{.size = {4, 2}, .trimmed = {{0, 0}, {4, 2}}, .uv = c.uv});
        ByteReader reader(writer.bytes);
        Sprite sprite;
        const auto described =
            fmt::format("{},{} to {},{}", c.uv.min.x, c.uv.min.y, c.uv.max.x, c.uv.max.y);
        if (c.isRefused) {
            EXPECT_THROW(sprite.Decode(reader, links), DataError) << described;
        } else {
            sprite.Decode(reader, links);
            const ImageData pixels = sprite.Pixels();
            EXPECT_EQ(pixels.width, static_cast<int>(4 * c.uv.Size().x)) << described;
            if (pixels.width == 1) {
                EXPECT_EQ(pixels.At(0, 0), (Pixel{10, 20, 30, 255}));
            }
        }
    }

    // One made in code may lie beyond its texture: only what is within it is read.
    Sprite beyond(links.texture);
    // Cut down to the texture, this is the whole picture; the place after it is reversed and
    // outside, and leaves a width of 0.
    beyond.uv = {{-3, -1}, {2, 5}};
    EXPECT_EQ(beyond.Pixels(), image);
    beyond.uv = {{5, 5}, {-5, 6}};
    EXPECT_EQ(beyond.Pixels().width, 0);

    // A texture without a picture has no pixels to give.
    EXPECT_THROW(Sprite(std::make_shared<Texture>()).Pixels(), DataError);
}

}  // namespace
}  // namespace engine
