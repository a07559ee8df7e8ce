#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Counts 3, 2, 1, then shows UIFight and UIProgress and starts the car and the pickups.
class UICountDown final : public UIPage {
public:
    UICountDown();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

private:
    void TweenText();
    void UpdateTime();
    void ProcessStart();
    void ProcessUpdate();
    void ProcessEnd();

    engine::Ref<engine::Text> m_TimeText;
    int m_MaxTime = 3;
    int m_CurTime = 0;
    engine::Tween m_Beat;
};
