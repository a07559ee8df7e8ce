#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/text/text_block.h"

namespace engine {

/// The side of its rectangle that a text sets to what it needs.
enum class TextFit { None, Width, Height };

/// Words in a rectangle: centred, wrapped, and made smaller rather than cut off. The pointer goes
/// through it. Change any member freely; the text is shaped when it is next needed.
class Text final : public Graphic, public TextStyle, public SelfSizing {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() { hit = false; }

    /// At full size: the width without wrapping, and the height when wrapped to its rectangle.
    float PreferredWidth();
    float PreferredHeight();

    const QuadMesh& Quads() override;
    Color Tint() const override { return kWhite.WithAlpha(color.a); }
    void UpdateLayout() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

    std::string text;
    TextFit fit = TextFit::None;
    std::optional<size_t> caret;  ///< A byte offset, before which a text field shows its caret.

private:
    struct Shape {
        TextStyle style;
        Color color;
        Rect bounds;
        std::optional<size_t> caret;

        bool operator==(const Shape&) const = default;
    };

    void OnLateUpdate() override { UpdateLayout(); }
    TextBlock& Block();
    Shape CurrentShape() const { return {*this, color.WithAlpha(1), GetRect().Bounds(), caret}; }

    TextBlock m_Block;
    std::optional<Shape> m_Built;
    std::optional<Shape> m_Fitted;
};

}  // namespace engine
