#include "engine/render/texture.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
