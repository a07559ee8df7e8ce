/*
 * Keeps one slot per placed text and reuses the slots in call order from pass to pass; measuring
 * fills the next slot without taking it, so placing the same text right after finds it there.
 */
#include "engine/gui/gui_texts.h"

#include <imgui.h>

namespace engine {

GuiTexts::Placed& GuiTexts::Next(std::string_view text) {
    // Growing a deque at its end leaves references valid, and the draw list holds pointers to
    // earlier slots.
    if (m_Count == m_Texts.size()) m_Texts.emplace_back();
    Placed& placed = m_Texts[m_Count];
    if (placed.block.SetText(text)) placed.text = text;
    return placed;
}

Vec2 GuiTexts::Measure(std::string_view text, const TextStyle& style, float width) {
    return Next(text).block.Measure(style, width);
}

void GuiTexts::Place(std::string_view text, GuiRect area, const TextStyle& style, Color color) {
    Placed& placed = Next(text);
    ++m_Count;
    const bool inSight =
        ImGui::IsRectVisible({area.x, area.y}, {area.x + area.width, area.y + area.height});
    // An empty area makes ForEach skip the text, though its slot stays taken.
    placed.area = inSight ? area : GuiRect{};
    placed.style = style;
    placed.color = color;
    if (inSight) ImGui::GetWindowDrawList()->AddCallback([](auto*, auto*) {}, &placed);
}

}  // namespace engine
