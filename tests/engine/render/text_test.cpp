/*
 * Checks text from markup to mesh: splitting tags into spans, shaping glyphs, breaking lines, and
 * shrinking a block into its box. Line breaks are compared through the source offset that glyphs
 * keep, a built block through the ink its quads cover. Tests that shape text keep a Stage alive
 * for their whole body.
 */
#include "engine/render/text/text_block.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

/// The box around the quads, less the fringe that a glyph's quad has around it.
Rect InkOf(const QuadMesh& mesh, float size) {
    // Starts inside out, so the first vertex sets both corners.
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const FlatVertex& vertex : mesh.Vertices())
        box = {glm::min(box.min, Vec2(vertex.position)), glm::max(box.max, Vec2(vertex.position))};
    // At size 40 this takes 1.2 + 1.6 = 2.8 off each side.
    const float margin = 1.2f + 0.04f * size;
    return {box.min + margin, box.max - margin};
}

TEST(Markup, SplitsAtKnownTagsAndLeavesTheRestAsText) {
    std::vector<TextSpan> spans;
    // The colour named no is unknown, so its tag stays text, and so does the last closing b, which
    // has nothing left to close.
    ParseMarkup("1<2 <b>a<color=red>b<icon=star></color></b><color=no></b>", spans);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "1<2 ");
    EXPECT_TRUE(spans[1].bold && !spans[1].color);
    EXPECT_EQ(spans[2].color, Color::Hex(0xff0000));
    EXPECT_TRUE(spans[3].icon && spans[3].text == "star");
    EXPECT_TRUE(spans[4].text == "<color=no></b>" && !spans[4].bold);
}

TEST(ShapedText, HasAGlyphForEveryLanguageAndJoinsAnIconsName) {
    Stage stage;
    ShapedText shaped;
    shaped.Set("éœЖ车車，<icon=play_arrow>", /*markup=*/true);
    std::vector<FontRole> fonts;
    for (const auto& glyph : shaped.Glyphs()) {
        EXPECT_NE(glyph.index, 0u);
        fonts.push_back(glyph.font);
    }
    using enum FontRole;
    EXPECT_EQ(fonts, (std::vector{Text, Text, Text, Fallback, Fallback, Fallback, Icons}));
}

TEST(ShapedText, BreaksBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    Stage stage;
    // In the last case four characters fit a line, yet the first line takes three: the comma may
    // not start a line, so 车 moves down with it. A word wider than its line, as in the third case,
    // stays whole.
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"one two three", 4, "one two|three"},
        {"one\n\ntwo", 100, "one||two"},
        {"unbreakable go", 1, "unbreakable|go"},
        {"Bravo ! Encore", 3, "Bravo !|Encore"},
        {"合成汽车，赚金币", 4.2f, "合成汽|车，赚金|币"},
    };
    for (const auto& c : cases) {
        ShapedText shaped;
        shaped.Set(c.text, false);
        // One past the last glyph there is no source, so the last line ends where the text does.
        const auto offset = [&](size_t glyph) -> size_t {
            return glyph < shaped.Glyphs().size() ? shaped.Glyphs()[glyph].source : c.text.size();
        };
        std::string lines;
        for (const auto& line : shaped.Break(c.width))
            lines.append("|").append(c.text, offset(line.first),
                                     offset(line.end) - offset(line.first));
        EXPECT_EQ(lines.substr(1), c.lines);
    }
}

TEST(TextBlock, ShrinksJustEnoughToStayInItsBox) {
    Stage stage;
    const TextStyle style{.size = 40};
    const Rect box{{0, 0}, {200, 60}};
    for (const char* text : {"Race", "ПОЗДРАВЛЯЕМ", "Watch a video to double the reward",
                             "观看视频即可获得双倍的离线收益奖励"}) {
        TextBlock block;
        block.SetText(text);
        QuadMesh mesh;
        block.Build(style, kWhite, box, mesh);
        const float size = block.SizeIn(style, box.Size());
        const Rect ink = InkOf(mesh, size);
        EXPECT_TRUE(box.Contains(ink.min) && box.Contains(ink.max)) << text;
        EXPECT_NEAR(ink.Center().x, 100, 4) << text;

        // Half a unit more must overflow, unless the style's full 40 already fits.
        const Vec2 larger = block.Measure({.size = size + 0.5f}, 200);
        EXPECT_TRUE(size == 40 || larger.x > 200 || larger.y > 60) << text;
    }
}

}  // namespace
}  // namespace engine
