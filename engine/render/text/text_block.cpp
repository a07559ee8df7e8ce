/*
 * Sizes, places and draws a shaped text in a box whose y grows upwards. SetText supplies the
 * glyphs; Arrange picks a size with SizeIn, breaks the lines at that size and finds the first
 * baseline, and Build and CaretAt work from its result. Glyph lengths are in ems until multiplied
 * by the size. A layout's lines point into m_Shaped, so nothing may measure or break the text
 * again while a layout is in use.
 */
#include "engine/render/text/text_block.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

/// A line counts as one em high, placed so that capitals and Chinese characters are in its middle.
constexpr float kAscent = 0.86f;
constexpr float kBoldGrowth = 0.018f;
constexpr float kItalicSlope = 0.2f;
constexpr float kSmallestSize = 6;
/// Room around a glyph for its smoothed edge, in the units of the box.
constexpr float kFringe = 1.2f;
/// Lets a box that was sized by Measure hold its text in spite of rounding.
constexpr float kSlack = 1.001f;

float HeightInEms(size_t lineCount, const TextStyle& style) {
    return lineCount == 0 ? 0 : 1 + static_cast<float>(lineCount - 1) * style.lineSpacing;
}

bool HasArea(Vec2 size) { return size.x > 0 && size.y > 0; }

float LineStart(const TextStyle& style, const Rect& box, float width) {
    return box.min.x + (box.Size().x - width) * style.align.x;
}

/// A glyph's bounds and uv, with only `margin` ems of its distance field around it. Smaller quads
/// are cheaper to fill, and overlap fewer neighbours, which keeps batches together.
std::pair<Rect, Rect> Trimmed(const AtlasGlyph& glyph, float margin) {
    // At size 32 a fringe of 1.2 units is 0.0375 ems, so a plain glyph loses 0.125 - 0.0375 =
    // 0.0875 ems on each side. At size 6 it would need 0.2, more than kReach, so nothing is cut.
    const float cut = std::max(Font::kReach - margin, 0.0f);
    const Vec2 uvCut = glyph.uv.Size() / glyph.bounds.Size() * cut;
    return {{glyph.bounds.min + cut, glyph.bounds.max - cut},
            {glyph.uv.min + uvCut, glyph.uv.max - uvCut}};
}

}  // namespace

/// One pass over the glyphs.
struct TextBlock::Layer {
    Color color;
    Vec2 offset{};
    float growth = 0;
    bool takesColorTags = false;
};

bool TextBlock::SetText(std::string_view text, bool markup) {
    if (text == m_Text && markup == m_Markup) return false;
    m_Text = text;
    m_Markup = markup;
    m_Shaped.Set(m_Text, markup);
    return true;
}

Vec2 TextBlock::Measure(const TextStyle& style, float width) {
    const auto lines =
        m_Shaped.Break(style.wrap ? width * kSlack / style.size : ShapedText::kUnlimited);
    return Vec2(WidestOf(lines), HeightInEms(lines.size(), style)) * style.size;
}

float TextBlock::SizeIn(const TextStyle& style, Vec2 box) {
    TextStyle trial = style;
    const auto fits = [&](float size) {
        trial.size = size;
        const Vec2 needed = Measure(trial, box.x);
        // Width counts as well, because a word wider than the box is not broken.
        return needed.x <= box.x * kSlack && needed.y <= box.y * kSlack;
    };
    if (!style.shrink || !HasArea(box) || fits(style.size)) return style.size;

    constexpr float kPrecision = 0.25f;
    // Shrinking stops at kSmallestSize, so the text may still leave the box; a style already that
    // small keeps its size.
    float fitting = std::min(kSmallestSize, style.size), tooLarge = style.size;
    while (tooLarge - fitting > kPrecision) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

TextBlock::Layout TextBlock::Arrange(const TextStyle& style, const Rect& box) {
    Layout layout{SizeIn(style, box.Size())};
    const bool wraps = style.wrap && HasArea(box.Size());
    const float width = wraps ? box.Size().x * kSlack / layout.size : ShapedText::kUnlimited;
    const bool centred = style.align.x == 0.5f;
    layout.lines = wraps && centred ? m_Shaped.BreakEvenly(width) : m_Shaped.Break(width);

    // An empty text is placed as one line, which gives CaretAt a baseline.
    const float height = HeightInEms(std::max<size_t>(layout.lines.size(), 1), style) * layout.size;
    // One line of size 20 in a box from 0 to 100, aligned at 0.5, has its top at 60 and its
    // baseline at 42.8.
    const float top = box.min.y + (box.Size().y - height) * style.align.y + height;
    layout.firstBaseline = top - kAscent * layout.size;
    return layout;
}

void TextBlock::Build(const TextStyle& style, Color color, const Rect& box, QuadMesh& mesh) {
    if (style.size <= 0) return;
    const Layout layout = Arrange(style, box);
    // A clear outline counts as no width, or it would thicken the shadow.
    const float outline = style.outline.a > 0 ? style.outlineWidth : 0;
    // From back to front, each over the whole text, so that no glyph's outline covers its
    // neighbour's letter.
    const Layer layers[] = {{style.shadow, style.shadowOffset, outline},
                            {style.outline, {}, outline},
                            {color, {}, 0, /*takesColorTags=*/true}};
    for (const Layer& layer : layers)
        if (layer.color.a > 0) AddLayer(style, box, layout, layer, mesh);
}

void TextBlock::AddLayer(const TextStyle& style, const Rect& box, const Layout& layout,
                         const Layer& layer, QuadMesh& mesh) const {
    constexpr float kLowestEdge = 0.08f;
    const float size = layout.size;
    Vec2 pen(0, layout.firstBaseline);
    for (const ShapedText::Line& line : layout.lines) {
        pen.x = LineStart(style, box, line.width * size);
        for (const auto& glyph : m_Shaped.Glyphs().subspan(line.first, line.end - line.first)) {
            const Vec2 origin = pen + (glyph.offset + layer.offset) * size;
            // Comes before the skips below, so that blanks take up their room.
            pen.x += glyph.advance * size;
            if (glyph.blank) continue;
            const AtlasGlyph& picture = FindGlyph(glyph.font, glyph.index, size);
            if (!picture.texture) continue;

            Color color = layer.color;
            // The two alphas are multiplied, so tagged words fade along with the rest.
            if (layer.takesColorTags && glyph.color)
                color = glyph.color->WithAlpha(glyph.color->a * color.a);
            const float growth = layer.growth + (glyph.bold || style.bold ? kBoldGrowth : 0);
            const auto [bounds, uv] = Trimmed(picture, growth + kFringe / size);
            // The distance field is 0.5 on the outline and 0 at kReach outside it, so a growth of
            // 0.07 moves the edge to 0.22. The bound keeps the edge above 0, the value of
            // everything beyond the field.
            mesh.Add(picture.texture, {origin + bounds.min * size, origin + bounds.max * size}, uv,
                     {.color = color.Packed(),
                      .edge = std::max(0.5f - 0.5f * growth / Font::kReach, kLowestEdge)});
            if (glyph.italic) mesh.SlantLast(origin.y, kItalicSlope);
        }
        pen.y -= style.lineSpacing * size;
    }
}

Rect TextBlock::CaretAt(const TextStyle& style, const Rect& box, size_t offset) {
    constexpr float kHalfWidth = 0.04f;
    const Layout layout = Arrange(style, box);
    float x = LineStart(style, box, WidestOf(layout.lines) * layout.size);
    // Trailing blanks count here although line widths leave them out, so the caret moves past a
    // space at the end. A glyph that joins several characters counts whole once the offset passes
    // its start.
    for (const auto& glyph : m_Shaped.Glyphs())
        if (glyph.source < offset) x += glyph.advance * layout.size;
    const Vec2 pen(x, layout.firstBaseline);
    return {pen + Vec2(-kHalfWidth, kAscent - 1) * layout.size,
            pen + Vec2(kHalfWidth, kAscent) * layout.size};
}

}  // namespace engine
