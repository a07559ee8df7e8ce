#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class GuiTexts;

/// From the top left of the screen, with y growing downwards.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

/// Immediate-mode controls for developers' tools: each call lays out one control, below the one
/// before, and returns what the pointer made of it. The screen is 720 units wide whatever its size.
/// Texts take the tags of ParseMarkup. A GuiLayer hands one out every frame.
class Gui {
public:
    using Content = std::function<void()>;

    static constexpr float kControlHeight = 24;
    static constexpr float kCaptionHeight = 25;
    static constexpr float kRest = 0;  ///< A width or height: whatever is left.

    explicit Gui(GuiTexts& texts) : m_Texts(texts) {}

    static Vec2 ScreenSize();

    /// Returns where it is once it was dragged by its caption and kept on the screen.
    GuiRect Window(GuiRect rect, std::string_view title, const Content& content);

    /// Lays the controls of `content` side by side, in those widths.
    void Row(std::vector<float> widths, const Content& content);

    /// Draws a frame around its content.
    void Box(const Content& content);

    /// Reads and updates `position`. A negative height leaves that much room below.
    void ScrollView(Vec2& position, float height, const Content& content);

    /// An empty place: of that height, or a cell of a row.
    void Space(float height = 0);

    void Label(std::string_view text);

    /// Outside every window.
    void LabelAt(GuiRect rect, std::string_view text, float fontSize);

    /// True when it was clicked; for the repeating one, while it is held.
    bool Button(std::string_view text, float height = kControlHeight, Color textColor = kWhite);
    bool RepeatButton(std::string_view text);

    // These return the new value.
    bool Toggle(bool value, std::string_view text);
    float Slider(float value, float lowest, float highest);
    int Toolbar(int selected, std::span<const std::string> texts, float height);
    int SelectionGrid(int selected, std::span<const std::string> texts, int columns);

private:
    /// Moves to the next control's place and returns its width.
    float NextWidth();
    std::string NextId();

    GuiTexts& m_Texts;
    std::vector<float> m_Cells;  ///< Those left of the current row, the next last.
    bool m_RowBegun = false;
    float m_RightInset = 0;
    int m_Serial = 0;
};

}  // namespace engine
