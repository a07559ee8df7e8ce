/*
 * Counts a frame in each OnUpdate but replaces m_FPS only when the meter delivers a text, so OnGui
 * keeps drawing the last result in between.
 */
#include "game/legacy/pages/utility/fps.h"

#include "engine/base/describe.h"
#include "engine/gui/gui_layer.h"
#include "engine/scene/node.h"

ENGINE_TYPE(FPS, engine::Component);

void FPS::OnStart() {
    m_Meter.Restart();
    GetNode().Add<engine::GuiLayer>().onGui = {this, &FPS::OnGui};
}

void FPS::OnUpdate() {
    if (const auto text = m_Meter.CountFrame("black")) m_FPS = *text;
}

void FPS::OnGui(engine::Gui& gui) {
    if (IsRunning())
        gui.LabelAt({engine::Gui::ScreenSize().x / 2, 100, 250, 250}, "FPS: " + m_FPS, 40);
}
