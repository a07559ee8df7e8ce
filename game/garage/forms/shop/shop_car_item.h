#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

enum class ShopCarItemState {
    None,
    GoldEnable,
    GoldDisable,  ///< Too dear for now.
    DiamondEnable,
    ADEnable,
    ADUnable,  ///< For a video, but none is ready.
    Disable,   ///< Too close to the highest car to be for sale.
    Lock,      ///< Never made yet.
};

/// A car's row in the shop. It only asks for the car: the board takes the money.
class ShopCarItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShopCarItem>& type);

    void SetLevel(int lv);
    void SetCarIcon(const std::shared_ptr<engine::Sprite>& sp) { m_ImgIcon->sprite = sp; }
    void SetCarName(const std::string& name) { m_TexCarName->text = name; }

    void RefreshState(ShopCarItemState state);
    /// The car's picture, or else its silhouette.
    void RefreshIcon(bool show);

private:
    void OnStart() override;
    void BuyOnClickHandler(engine::Node& button);
    void RefreshButton();
    std::string PriceText() const;

    engine::Ref<engine::Text> m_TexLevel, m_TexCarName, m_TexCurrencyPrice;
    engine::Ref<engine::Image> m_ImgIcon, m_ImgCurrencyGold, m_ImgCurrencyDiamon;
    engine::Ref<engine::Node> m_BtnBuy, m_ImgEnableBg, m_ImgUnenableBg, m_ImgADBg, m_ImgADEnable,
        m_ImgADUnenable;
    int m_Level = 1;
    ShopCarItemState m_State = ShopCarItemState::None;
};
