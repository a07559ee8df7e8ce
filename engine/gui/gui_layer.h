#pragma once

#include "engine/base/delegate.h"
#include "engine/gui/gui_texts.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/renderer.h"

struct ImGuiContext;

namespace engine {

/// Runs one immediate-mode pass late in every frame, and shows it over everything else. It reads
/// the plain input, and hides nothing from the interface below. Disabled, it costs nothing.
class GuiLayer final : public Renderer {
public:
    struct ShownText {
        std::string text;  ///< With its tags.
        Rect onScreen;
    };

    ~GuiLayer() override;

    /// What the last pass put in sight, for those who play from a script.
    std::vector<ShownText> ShownTexts() const;

    void Draw(DrawList& list) override;
    int Order() const override { return std::numeric_limits<int>::max(); }
    bool ShowsIn(const Camera* camera) const override { return !camera; }

    Delegate<Gui&> onGui;

private:
    void OnLateUpdate() override;
    void DrawText(GuiTexts::Placed& placed, const Rect& clip, DrawList& list);

    ImGuiContext* m_Context = nullptr;  ///< Made by the first pass.
    GuiTexts m_Texts;
    QuadMesh m_Glyphs, m_Spare;
};

}  // namespace engine
