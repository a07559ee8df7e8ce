/*
 * Runs one Dear ImGui context per layer and turns its output into the engine's draw calls. The
 * late update feeds in the input, runs onGui between NewFrame and Render, and leaves draw data
 * behind; Draw reads that data later. The library works in units with y downwards, the engine in
 * pixels with y upwards, and ToScreen converts between them.
 */
#include "engine/gui/gui_layer.h"

#include <imgui.h>

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

float PixelsPerUnit() { return Screen::Size().x / Gui::ScreenSize().x; }

// On a screen of 1080 by 1920 pixels a unit is 1.5 pixels, and the top left (0, 0) becomes (0,
// 1920).
Vec2 ToScreen(float x, float y) { return Vec2(x, Gui::ScreenSize().y - y) * PixelsPerUnit(); }

Rect ToScreen(GuiRect area) {
    // The flip swaps the edges: the lower edge of the area, with the larger y, gives the smaller
    // corner.
    return {ToScreen(area.x, area.y + area.height), ToScreen(area.x + area.width, area.y)};
}

ImGuiContext* MakeContext() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from storing window settings in a file.
    io.IniFilename = nullptr;
    io.Fonts->Build();  // It insists on a font, though it sets no text.

    ImGuiStyle& style = ImGui::GetStyle();
    // Such lines would need the font texture, but Draw hands over its shapes without a texture.
    style.AntiAliasedLinesUseTex = false;
    style.WindowRounding = 8;
    style.FrameRounding = style.GrabRounding = 5;
    style.FramePadding = {4, 5};
    style.ItemSpacing = {4, 4};
    style.ScrollbarSize = style.GrabMinSize = 16;
    const std::pair<ImGuiCol, uint32_t> colors[] = {
        {ImGuiCol_WindowBg, 0x12163a},     {ImGuiCol_Border, 0x3b4594},
        {ImGuiCol_Button, 0x2c3684},       {ImGuiCol_ButtonHovered, 0x3f4db8},
        {ImGuiCol_ButtonActive, 0x2e7de0}, {ImGuiCol_CheckMark, 0x2fc96e},
        {ImGuiCol_FrameBg, 0x2c3684},      {ImGuiCol_SliderGrab, 0x2e9bff},
        {ImGuiCol_ScrollbarGrab, 0x3f4db8}};
    for (const auto& [part, rgb] : colors) {
        const Color color = Color::Hex(rgb);
        style.Colors[part] = {color.r, color.g, color.b, color.a};
    }
    return context;
}

}  // namespace

ENGINE_TYPE(GuiLayer, Renderer);

GuiLayer::~GuiLayer() {
    if (m_Context) ImGui::DestroyContext(m_Context);
}

void GuiLayer::OnLateUpdate() {
    if (!m_Context) m_Context = MakeContext();
    // The current context is global to the library, so another layer may have changed it since.
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Gui::ScreenSize();
    const Vec2 pointer = Input::PointerPosition() / PixelsPerUnit();
    io.DisplaySize = {size.x, size.y};
    // The library needs a time step above zero, even in a frame where no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = {pointer.x, size.y - pointer.y};
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::WheelDelta().y;

    ImGui::NewFrame();
    m_Texts.BeginPass();
    Gui gui(m_Texts);
    // Guarded so that Render still closes the frame if the callback fails.
    Guarded([&] { onGui(gui); });
    ImGui::Render();
}

std::vector<GuiLayer::ShownText> GuiLayer::ShownTexts() const {
    std::vector<ShownText> shown;
    if (IsRunning())
        m_Texts.ForEach([&](const auto& placed) {
            shown.push_back({placed.text, ToScreen(placed.area)});
        });
    return shown;
}

void GuiLayer::Draw(DrawList& list) {
    // There is nothing to draw until the first late update has made the context and a frame.
    if (!m_Context) return;
    ImGui::SetCurrentContext(m_Context);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* window : std::span(data.CmdLists, data.CmdListsCount)) {
        std::vector<FlatVertex>& vertices = list.Scratch();
        for (const ImDrawVert& vertex : window->VtxBuffer)
            vertices.push_back({Vec3(ToScreen(vertex.pos.x, vertex.pos.y), 0), {}, vertex.col});
        for (const ImDrawCmd& command : window->CmdBuffer) {
            const ImVec4& edges = command.ClipRect;
            // The library gives left, top, right and bottom, so the smaller corner comes from x
            // and w.
            const Rect clip{ToScreen(edges.x, edges.w), ToScreen(edges.z, edges.y)};
            // Texts travel as callback commands, which keeps them in order with the shapes: a
            // window in front covers the texts behind it. The callback only marks the command;
            // what gets used is its data.
            if (command.UserCallback)
                DrawText(*static_cast<GuiTexts::Placed*>(command.UserCallbackData), clip, list);
            else
                list.AddTriangles(nullptr, vertices,
                                  {window->IdxBuffer.Data + command.IdxOffset, command.ElemCount},
                                  clip);
        }
    }
}

void GuiLayer::DrawText(GuiTexts::Placed& placed, const Rect& clip, DrawList& list) {
    TextStyle style = placed.style;
    // Scaled before building, so that the glyphs are laid out at their size in pixels rather than
    // enlarged afterwards.
    style.size *= PixelsPerUnit();
    m_Glyphs.Clear();
    placed.block.Build(style, placed.color, ToScreen(placed.area), m_Glyphs);
    // AddQuads gets no clip rectangle, so the quads themselves are cut. Each side is a line that
    // gives zero or more inside: with the left edge at 100, x = 80 gives -20 and is cut off.
    for (const Vec3 side : {Vec3(1, 0, -clip.min.x), Vec3(-1, 0, clip.max.x),
                            Vec3(0, 1, -clip.min.y), Vec3(0, -1, clip.max.y)})
        m_Glyphs.Clip(side, m_Spare);
    m_Glyphs.ForEachRun(
        [&](const Texture* texture, auto vertices) { list.AddQuads(texture, vertices, Mat4(1)); });
}

}  // namespace engine
