#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Hands the player the money that is its page data, an engine::Decimal, on either of its buttons.
class UIGetMoney final : public UIPage {
public:
    UIGetMoney();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;

private:
    void OnCloseClick();

    engine::Ref<engine::Text> m_NumText;
};
