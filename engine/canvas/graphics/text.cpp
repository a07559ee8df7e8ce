/*
 * Turns a styled string into quads and, where asked, sizes its own rectangle to what the string
 * needs. Both results are cached by the shape they were made from, and Block() drops both caches
 * when the string changes, so it has to run before shapes are compared. Fitting alters the bounds,
 * which in turn makes the quads stale.
 */
#include "engine/canvas/graphics/text.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Add("text", &Text::text)
        .Add("fit", &Text::fit)
        .Add("size", &Text::size)
        .Add("align", &Text::align)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("wrap", &Text::wrap)
        .Add("shrink", &Text::shrink)
        .Add("bold", &Text::bold)
        .Add("markup", &Text::markup)
        .Add("outline", &Text::outline)
        .Add("outlineWidth", &Text::outlineWidth)
        .Add("shadow", &Text::shadow)
        .Add("shadowOffset", &Text::shadowOffset);
}

ENGINE_ENUM(TextFit, None, Width, Height);
ENGINE_TYPE(Text, Graphic);

float Text::PreferredWidth() { return Block().Measure(*this).x; }

float Text::PreferredHeight() { return Block().Measure(*this, GetRect().Size().x).y; }

const QuadMesh& Text::Quads() {
    TextBlock& block = Block();
    const Shape shape = CurrentShape();
    if (m_Built == shape) return m_Quads;
    m_Built = shape;
    m_Quads.Clear();
    block.Build(*this, shape.color, shape.bounds, m_Quads);
    if (caret)
        m_Quads.Add(nullptr, block.CaretAt(*this, shape.bounds, *caret), {},
                    {.color = shape.color.Packed()});
    return m_Quads;
}

void Text::UpdateLayout() {
    if (fit == TextFit::None) return;
    Block();
    if (m_Fitted == CurrentShape()) return;
    if (fit == TextFit::Width)
        GetRect().SetWidth(PreferredWidth());
    else
        GetRect().SetHeight(PreferredHeight());
    // Taken again after the resize, because the bounds are part of the shape; the earlier one
    // would not match next time and the text would be measured again.
    m_Fitted = CurrentShape();
}

TextBlock& Text::Block() {
    // A Shape does not hold the string, so comparing shapes alone would miss a new text.
    if (m_Block.SetText(text, markup)) m_Built = m_Fitted = std::nullopt;
    return m_Block;
}

}  // namespace engine
