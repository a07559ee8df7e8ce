#pragma once

#include "engine/base/big_integer.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/canvas_form.h"

/// One offer of the exchange.
class DiamondToGoldItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DiamondToGoldItem>& type);

    void SetID(int id) { m_ID = id; }
    /// Fixes the gold at what the offer is worth now.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuyOnClickHandler(engine::Node& button);

    engine::Ref<engine::Text> m_TexName, m_TexInfo, m_TextPrice, m_TextIncom;
    engine::Ref<engine::Node> m_ImgButtonBuy;
    int m_ID = 0;  ///< Its row of Exchange_exchange.
    int m_diamond = 0;
    engine::BigInteger m_gold;
};

/// Sells stretches of the present income for diamonds.
class DiamondToGoldForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<DiamondToGoldForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void Init();
    void CloseOnClickHandler();

    engine::Ref<engine::Text> m_TexTitle;
    engine::Ref<engine::Node> m_BtnClose;
    std::vector<engine::Ref<DiamondToGoldItem>> m_Items;  ///< By row id less one.
};
