#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Shows nothing. While it is open, holding the screen drifts the player's car.
class UIFight final : public UIPage {
public:
    UIFight();

    void Active() override;
    void Hide() override;

    void OnDown();
    void OnUp();
};
