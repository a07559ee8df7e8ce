#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// What is left on the screen after an endless run's result.
class UIGameMain final : public UIPage {
public:
    UIGameMain();
};

/// The button on that page's template, which takes the player and the earnings to the garage.
class BackToGarageButton final : public engine::Component {
private:
    void OnCreate() override;
    void OnClick();
};
