/*
 * Builds small folders of SVG files and checks what comes out, either the sprites and textures
 * loaded from the built assets or the errors reported. Both tests wrap their shapes with Svg, and
 * need an atlas description beside the pictures.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

std::string Svg(const std::string& attributes, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
}

TEST(SvgImport, PacksAFolderIntoTrimmedSpritesOfOneTexture) {
    const std::string corner = "<rect x='60' width='40' height='20' fill='#f00'/>";
    const BuiltContent content({
        {"ui/all.atlas.yaml", ""},
        {"ui/corner.svg", Svg("width='100' height='80'", corner)},
        {"ui/sliced.svg", Svg("width='100' height='80' data-border='1 2 3 4'", corner)},
        {"ui/deep/soft.svg", Svg("width='400' height='400' data-density='0.25'",
                                 "<rect width='400' height='400' fill='#00f' opacity='0.5'/>")},
        {"ui/road.texture.svg", Svg("width='64' height='32'", "")},
    });
    Stage stage(content.AssetDir());

    const auto trimmed = Resources::Load<Sprite>("ui/corner");
    EXPECT_EQ(trimmed->size, Vec2(100, 80));
    // The shape spans 60 to 100 across and the top 20 units. Sprite coordinates count upwards, so
    // that is 60 to 80, with a margin of 2 on the inner sides and none beyond the picture's edge.
    EXPECT_EQ(trimmed->trimmed, (Rect{{58, 58}, {100, 80}}));
    EXPECT_EQ(trimmed->Pixels().At(15, 7), (Pixel{255, 0, 0, 255}));

    const auto sliced = Resources::Load<Sprite>("ui/sliced");
    // The same shape with a border keeps its full rectangle.
    EXPECT_EQ(sliced->trimmed, (Rect{{0, 0}, {100, 80}}));
    EXPECT_EQ(sliced->border, Vec4(1, 2, 3, 4));

    const auto soft = Resources::Load<Sprite>("ui/deep/soft");
    EXPECT_EQ(soft->texture, trimmed->texture);
    EXPECT_EQ(soft->size, Vec2(400));
    // Density changes the number of pixels, while the size above stays 400 units.
    EXPECT_NEAR(soft->Pixels().width, 75, 1);
    EXPECT_EQ(soft->Pixels().At(0, 0), (Pixel{0, 0, 255, 128}));

    const auto road = Resources::Load<Texture>("ui/road");
    EXPECT_EQ(road->Size(), glm::ivec2(64, 32));
    EXPECT_TRUE(road->Data().repeats);
}

TEST(SvgImport, RefusesMistakesWithTheirLine) {
    const std::string size = "width='10' height='10' ";
    // A border of 6 on both sides needs 12 units of the 10 there are, so the two overlap.
    const std::pair<std::string, std::string> cases[] = {
        {Svg(size, "<g>"), "a.svg:2"},
        {Svg(size, "<filter><feDropShadow/></filter>"), "a.svg:2"},
        {Svg(size + "data-border='1 2'", ""), "one number or four"},
        {Svg(size + "data-border='6'", ""), "overlap"},
        {Svg(size + "data-density='0'", ""), "above 0"},
    };
    for (const auto& [svg, message] : cases) {
        const BuiltContent content({{"ui/all.atlas.yaml", ""}, {"ui/a.svg", svg}});
        EXPECT_THAT(content.result.errors, testing::Contains(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
