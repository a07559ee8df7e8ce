/*
 * Cuts a text into styled spans in one pass from left to right. ParseMarkup finds each candidate
 * between angle brackets, and OpenTags decides whether it is a tag and keeps the styles that are
 * open. What it rejects stays in the running stretch of text, and a tag left open lasts to the
 * end.
 */
#include "engine/render/text/markup.h"

#include <array>

namespace engine {
namespace {

std::optional<Color> ColorNamed(std::string_view name) {
    constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"red", 0xff0000},  {"yellow", 0xffff00}, {"green", 0x008000},
        {"blue", 0x0000ff}, {"black", 0x000000},  {"white", 0xffffff}};
    for (const auto& [known, rgb] : kNames)
        if (name == known) return Color::Hex(rgb);
    return Color::Parse(name);
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    /// Returns false for what is no tag.
    bool Apply(std::string_view tag) {
        // Bold and italic are counted apart, so they nest and may close in any order. A closing
        // tag with nothing open is no tag.
        if (tag == "b") {
            ++m_Bold;
        } else if (tag == "/b" && m_Bold > 0) {
            --m_Bold;
        } else if (tag == "i") {
            ++m_Italic;
        } else if (tag == "/i" && m_Italic > 0) {
            --m_Italic;
        } else if (tag == "/color" && m_ColorCount > 0) {
            --m_ColorCount;
        } else if (tag.starts_with("color=") && m_ColorCount < m_Colors.size()) {
            const std::optional<Color> color = ColorNamed(tag.substr(tag.find('=') + 1));
            if (!color) return false;
            m_Colors[m_ColorCount++] = *color;
        } else {
            return false;
        }
        return true;
    }

    TextSpan Span(std::string_view text, bool icon = false) const {
        TextSpan span{.text = text, .bold = m_Bold > 0, .italic = m_Italic > 0, .icon = icon};
        if (m_ColorCount > 0) span.color = m_Colors[m_ColorCount - 1];
        return span;
    }

private:
    // Open colours, innermost last. A tag that would open a ninth is kept as text.
    std::array<Color, 8> m_Colors;
    size_t m_ColorCount = 0;
    int m_Bold = 0;
    int m_Italic = 0;
};

}  // namespace

void ParseMarkup(std::string_view text, std::vector<TextSpan>& spans) {
    constexpr size_t kNone = std::string_view::npos;
    OpenTags tags;
    size_t start = 0;
    for (size_t open = text.find('<'); open != kNone; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == kNone) break;
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        // Taken before Apply, which changes the style that this stretch still has.
        const TextSpan before = tags.Span(text.substr(start, open - start));
        const bool icon = tag.starts_with("icon=");
        // `start` stays put, so the rejected bracket remains text. The search resumes right behind
        // it, so a real tag after a stray bracket, as in 1 < 2, is still found.
        if (!icon && !tags.Apply(tag)) continue;

        if (!before.text.empty()) spans.push_back(before);
        if (icon) spans.push_back(tags.Span(tag.substr(tag.find('=') + 1), /*icon=*/true));
        start = close + 1;
        open = close;
    }
    if (start < text.size()) spans.push_back(tags.Span(text.substr(start)));
}

}  // namespace engine
