#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Explains the controls before the first race. Its button, which appears only after a while,
/// starts the count-down.
class UIGuideFight final : public UIPage {
public:
    UIGuideFight();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override { onRefresh.Emit(); }

    /// For an overlay that has to make way for this page.
    static engine::Signal<>& onRefresh;

private:
    void SetButtonAlpha(float alpha);
    void DelayShowFightBtn();
    void OnFightBtn();

    engine::Ref<engine::Button> m_FightBtn;
    engine::Ref<engine::Text> m_FightText;
    engine::Ref<engine::Image> m_FightImage;
    engine::Color m_Color;
};
