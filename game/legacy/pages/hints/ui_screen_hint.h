#pragma once

#include "engine/animation/animator.h"
#include "game/race/pages/toolkit/ui_page.h"

/// A banner that crosses the screen and closes itself. The page data is a std::string: the name of
/// an icon, a comma and the key of a text.
class UIScreenHint final : public UIPage {
public:
    UIScreenHint();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;

private:
    engine::Ref<engine::Text> m_DescText;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Animator> m_Animator;
};
