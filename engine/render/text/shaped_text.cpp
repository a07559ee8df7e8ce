/*
 * Shapes a text once into glyphs and then breaks them into lines as often as needed. Set splits
 * the text into spans and these into runs of one font, appending their glyphs in order; MarkBreaks
 * then looks at all of them together, so breaks between runs are found too. Break and BreakEvenly
 * only read those glyphs and share m_Lines, which each call overwrites.
 */
#include "engine/render/text/shaped_text.h"

#include "engine/base/text.h"

namespace engine {
namespace {

/// The icon font's pictures stand on the baseline; this centres them on the capitals.
constexpr float kIconDrop = 0.14f;

bool IsChinese(char32_t c) { return (c >= 0x2e80 && c < 0xa000) || (c >= 0xff00 && c < 0xfff0); }

bool IsAmong(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsAmong(after, U" ,.!?:;%)，。、！？：；）」』》”…") || IsAmong(before, U"(（「『《“"))
        return false;
    // Breaks "well-known" after its hyphen, but not "A-4" or "-5".
    if (before == '-') return after > '9';
    return before == ' ' || IsChinese(before) || IsChinese(after);
}

// ASCII stays in the text font without a lookup, and so does a character that neither font has.
FontRole RoleFor(char32_t character) {
    const Font* font = FontFor(FontRole::Text);
    if (character < 0x80 || (font && font->Has(character))) return FontRole::Text;
    const Font* fallback = FontFor(FontRole::Fallback);
    return fallback && fallback->Has(character) ? FontRole::Fallback : FontRole::Text;
}

}  // namespace

void ShapedText::Set(std::string_view text, bool markup) {
    m_Glyphs.clear();
    m_Spans.clear();
    if (markup)
        ParseMarkup(text, m_Spans);
    else
        m_Spans.push_back({text});

    for (const TextSpan& span : m_Spans) {
        if (span.icon)
            AddRun(text, span.text, FontRole::Icons, span);
        else
            AddWords(text, span);
    }
    MarkBreaks(text);
}

void ShapedText::AddWords(std::string_view text, const TextSpan& span) {
    size_t start = 0;
    FontRole role = FontRole::Text;
    for (size_t next = 0; next < span.text.size();) {
        const size_t here = next;
        const FontRole needed = RoleFor(DecodeUtf8(span.text, next));
        if (needed == role) continue;
        AddRun(text, span.text.substr(start, here - start), role, span);
        start = here;
        role = needed;
    }
    AddRun(text, span.text.substr(start), role, span);
}

void ShapedText::AddRun(std::string_view text, std::string_view run, FontRole role,
                        const TextSpan& span) {
    Font* font = run.empty() ? nullptr : FontFor(role);
    if (!font) return;
    for (const ShapedGlyph& shaped : font->Shape(run)) {
        Glyph& glyph =
            m_Glyphs.emplace_back(Glyph{shaped, role, span.color, span.bold, span.italic});
        // Shaping counts from the start of the run, so the run must be a view into `text` for this
        // to give the offset in the whole.
        glyph.source += static_cast<uint32_t>(run.data() - text.data());
        if (span.icon) glyph.offset.y -= kIconDrop;
    }
}

void ShapedText::MarkBreaks(std::string_view text) {
    char32_t before = 0;
    for (Glyph& glyph : m_Glyphs) {
        size_t position = glyph.source;
        const char32_t character = DecodeUtf8(text, position);
        glyph.blank = character <= ' ';
        glyph.endsLine = character == '\n';
        glyph.mayStartLine = MayBreakBetween(before, character);
        // Line ends take no room, whatever width the font gives their glyph.
        if (character == '\n' || character == '\r') glyph.advance = 0;
        before = character;
    }
}

std::span<const ShapedText::Line> ShapedText::Break(float width) {
    m_Lines.clear();
    if (m_Glyphs.empty()) return m_Lines;

    Line line;     // Up to its last glyph that is not blank.
    Line atBreak;  // The same, as it was at the last place where it may break.
    size_t resume = 0;
    float pen = 0;
    for (size_t i = 0; i < m_Glyphs.size();) {
        const Glyph& glyph = m_Glyphs[i];
        // Only after something visible, or leading blanks would yield an empty line.
        if (glyph.mayStartLine && line.end > line.first) {
            atBreak = line;
            resume = i;
        }
        // The last test asks for a break within this line, so a word wider than `width` runs on
        // and every wrapped line moves forward. At width 5 with advances of 1, "aaa bbb" overflows
        // at the second b, ends its line after "aaa" and resumes at the first b.
        const bool overflows = !glyph.blank && pen + glyph.advance > width && resume > line.first;
        if (overflows || glyph.endsLine) {
            m_Lines.push_back(overflows ? atBreak : line);
            i = overflows ? resume : i + 1;
            line = {i, i};
            pen = 0;
            continue;
        }
        pen += glyph.advance;
        ++i;
        if (!glyph.blank) line = {line.first, i, pen};
    }
    m_Lines.push_back(line);
    return m_Lines;
}

std::span<const ShapedText::Line> ShapedText::BreakEvenly(float width) {
    const size_t count = Break(width).size();
    if (count < 2) return m_Lines;

    constexpr float kPrecision = 0.25f;
    // `enough` never gives more than `count` lines, and it starts finite even for an unlimited
    // width, so the bisection ends. Four words of 2 ems with blanks of 0.5 in a width of 8 break
    // as 7 and 2; the search settles near 4.53, for two lines of 4.5.
    float tooNarrow = 0, enough = std::min(width, WidestOf(m_Lines) + kPrecision);
    while (enough - tooNarrow > kPrecision) {
        const float middle = (tooNarrow + enough) / 2;
        (Break(middle).size() > count ? tooNarrow : enough) = middle;
    }
    // Broken again, because the last trial may have been too narrow.
    return Break(enough);
}

float WidestOf(std::span<const ShapedText::Line> lines) {
    float widest = 0;
    for (const ShapedText::Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
