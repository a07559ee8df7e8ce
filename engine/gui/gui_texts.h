#pragma once

#include <deque>

#include "engine/gui/gui.h"
#include "engine/render/text/text_block.h"

namespace engine {

/// The texts of one immediate-mode pass. The library draws only shapes; where a text belongs among
/// them it leaves a mark, and the text is set as the interface's are, with tags and every font.
class GuiTexts {
public:
    struct Placed {
        std::string text;
        TextBlock block;
        GuiRect area;
        TextStyle style;
        Color color;
    };

    void BeginPass() { m_Count = 0; }

    /// The room that the next text to be placed will need.
    Vec2 Measure(std::string_view text, const TextStyle& style, float width);

    /// Puts a text into the current window, unless it is out of sight.
    void Place(std::string_view text, GuiRect area, const TextStyle& style, Color color = kWhite);

    /// Those that were in sight.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t i = 0; i < m_Count; ++i)
            if (m_Texts[i].area.width > 0) visit(m_Texts[i]);
    }

private:
    /// The same one as at this point of the pass before, so that it rarely needs shaping again.
    Placed& Next(std::string_view text);

    std::deque<Placed> m_Texts;
    size_t m_Count = 0;
};

}  // namespace engine
