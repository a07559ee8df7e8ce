#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Asks whether the player likes the game. Leaving it after a yes pays diamonds, once.
class UIAppraise final : public UIPage {
public:
    UIAppraise();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

private:
    void ShowSecondPanel(bool second);
    void OnMainYes() { ShowSecondPanel(true); }
    void OnLeave();

    engine::Ref<engine::Node> mainCanvas, secondCanvas;
    engine::Ref<engine::Button> yesBtnForMain, noBtnForMain, yesBtnForSecond, closeBtn;
    engine::Ref<engine::Text> rewardDiamondText;
    bool isReceive = false;
    int rewardDiamond = 200;
};
