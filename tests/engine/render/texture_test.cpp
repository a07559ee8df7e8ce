#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(Texture, KeepsNoLevelSharperThanTheLargestScreenCanShow) {
    TextureData stored;
    for (const auto& [size, scale] : {std::pair{30, 1.5f}, {20, 1.0f}, {15, 0.75f}})
        stored.levels.push_back({size, size, scale, ImageData(size, size).ToPng()});
    const Bytes bytes = stored.Encode();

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
    const auto load = [&] {
        WriteFile(path, bundle);
        return Bundle::Open(path)->Load("picture");
    };
    const auto decode = [](const Asset& texture) {
        return ImageData(DecodedPng(static_cast<const Texture&>(texture).Data().levels[0].png));
    };

    // Its bundle closes as its last holder lets go, and the file is replaced.
    const std::shared_ptr<Asset> replaced = load();
    const std::shared_ptr<Asset> changed = load();
    EXPECT_EQ(decode(*replaced), image);

    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-20, std::ios::end);
    file.put('?');
    file.close();
    EXPECT_THROW(decode(*changed), DataError);
}

}  // namespace
}  // namespace engine
