#pragma once

#include <limits>

#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/typeface.h"

namespace engine {

/// A text as glyphs, ready to be broken into lines of any width. Lengths are in ems, so one
/// shaping serves every size.
class ShapedText {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Glyph : ShapedGlyph {
        FontRole font = FontRole::Text;
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
        bool blank = false;
        bool endsLine = false;
        bool mayStartLine = false;
    };

    /// Glyphs `first` up to `end`, without the blanks at which the line was broken.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    /// Keeps its storage, so a text that changes every frame allocates nothing.
    void Set(std::string_view text, bool markup);

    std::span<const Glyph> Glyphs() const { return m_Glyphs; }

    /// Breaks at line feeds, and at blanks, hyphens and between Chinese characters where a line
    /// would be wider than `width`. A word is never broken, even if it is wider. Valid until the
    /// next call.
    std::span<const Line> Break(float width);

    /// Like Break, with as many lines, but as even in width as they can be.
    std::span<const Line> BreakEvenly(float width);

private:
    void AddWords(std::string_view text, const TextSpan& span);
    void AddRun(std::string_view text, std::string_view run, FontRole role, const TextSpan& span);
    void MarkBreaks(std::string_view text);

    std::vector<TextSpan> m_Spans;
    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
};

float WidestOf(std::span<const ShapedText::Line> lines);

}  // namespace engine
