/*
 * Shows the frame rate on a label: OnLoad binds it and starts the meter, and OnUpdate counts a
 * frame and changes the text only when a reading is due.
 */
#include "game/legacy/pages/hints/ui_fps.h"

#include "engine/base/statics.h"

using namespace engine;

Ref<UIFps>& UIFps::Instance = GameStatic<Ref<UIFps>>();

UIFps::UIFps() : UIPage(UIType::PopUp, UIMode::DoNothing) { uiPath = "UIPrefab/UIFps"; }

void UIFps::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Instance = this;
    label = RegistCompent<Text>("TitleLabel");
    m_Meter.Restart();
}

void UIFps::OnUpdate(float /*elapsed*/) {
    if (auto reading = m_Meter.CountFrame("#00ff00")) label->text = std::move(*reading);
}
