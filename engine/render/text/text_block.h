#pragma once

#include <string>

#include "engine/render/alignment.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/text/shaped_text.h"

namespace engine {

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    float size = 32;  ///< Of an em; capitals are 0.72 of it.
    Alignment align;
    float lineSpacing = 1.2f;  ///< From baseline to baseline, in ems.
    bool wrap = true;
    bool shrink = true;  ///< Gets smaller rather than leave the box.
    bool bold = false;
    bool markup = true;  ///< See ParseMarkup.

    Color outline = kClear;
    float outlineWidth = 0.07f;  ///< In ems, at most 0.1.
    Color shadow = kClear;
    Vec2 shadowOffset{0, -0.07f};  ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

/// Sets a text in a box: what interface texts and texts in the world have in common.
class TextBlock {
public:
    /// Shapes the text. Returns false, having done nothing, when it is the same as before.
    bool SetText(std::string_view text, bool markup = true);

    /// The room that the text takes at full size when its lines may be `width` wide.
    Vec2 Measure(const TextStyle& style, float width = ShapedText::kUnlimited);

    /// The size at which the text is set in a box.
    float SizeIn(const TextStyle& style, Vec2 box);

    /// Appends the shadow, the outline and the letters. A box without area is a point that the
    /// text is aligned to: nothing wraps or shrinks.
    void Build(const TextStyle& style, Color color, const Rect& box, QuadMesh& mesh);

    /// For a text of one line: the thin rectangle before the character at a byte offset.
    Rect CaretAt(const TextStyle& style, const Rect& box, size_t offset);

private:
    struct Layout {
        float size = 0;
        std::span<const ShapedText::Line> lines;
        float firstBaseline = 0;
    };
    struct Layer;

    Layout Arrange(const TextStyle& style, const Rect& box);
    void AddLayer(const TextStyle& style, const Rect& box, const Layout& layout, const Layer& layer,
                  QuadMesh& mesh) const;

    std::string m_Text;
    bool m_Markup = true;
    ShapedText m_Shaped;
};

}  // namespace engine
