#pragma once

#include "engine/base/decimal.h"
#include "game/race/pages/toolkit/ui_page.h"

/// Converts all the tokens that the player has into money.
class UIFeedback final : public UIPage {
public:
    UIFeedback();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

    void CloseBeForFun() { m_CloseBtn->interactable = true; }

private:
    void OnYesBtn();

    engine::Ref<engine::Button> m_CloseBtn, m_YesBtn;
    engine::Ref<engine::Text> m_MoneyNumText, m_DaibiNum, m_OfferText;
    engine::Decimal money;  ///< What the conversion pays.
};
