#pragma once

#include "engine/base/decimal.h"
#include "engine/canvas/controls/input_field.h"
#include "game/race/pages/toolkit/ui_page.h"

/// Sells tokens for the race's money.
class UIExchange final : public UIPage {
public:
    UIExchange();

    void OnLoad(engine::Node& go) override;
    void Refresh() override { OnBtnMin(); }
    void Hide() override;

    void OnBtnAdd() { Choose(CurDaiBi + 1); }
    void OnBtnMinus();

private:
    using Handler = void (UIExchange::*)(engine::Node&);

    void BindHold(std::string_view path, Handler down, Handler up);
    /// Limits the number to what the player can afford, but to no less than 1.
    void Choose(const engine::Decimal& tokens);
    void ChangeValue();
    void onEndEdit(const std::string& str);

    void OnAddDown(engine::Node&);
    void OnAddUp(engine::Node&);
    void OnMinusDown(engine::Node&);
    void OnMinusUp(engine::Node&);
    void StepUp();
    void StepDown();

    void OnBtnMin() { Choose(1); }
    void OnBtnMax();
    void OnBtnExchange();
    void OnBtnClose() { Close(); }

    engine::Ref<engine::Button> m_CloseBtn, m_MinBtn, m_MaxBtn, m_ExchangeBtn;
    engine::Ref<engine::InputField> m_ValueText;
    engine::Ref<engine::Text> m_ConsumeText;
    engine::Decimal CurDaiBi;  ///< The number of tokens chosen.
};
