#pragma once

#include <map>

#include "game/garage/forms/canvas_form.h"
#include "game/garage/forms/shop/addtion_item.h"
#include "game/garage/forms/shop/shop_car_item.h"

/// Lists every car on one tab and every step of the additions on the other. Its rows change when
/// something is bought, not when gold or a video arrives.
class ShopForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<ShopForm>& type);

    static ShopCarItemState GetCarItemState(int level);

    void RefreshCarShop();
    void RefreshAddtionShop();
    void RefreshCarItem(int level);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;

    void BuildCarRows();
    void BuildAddtionRows();
    void ScrollToCar(int level);

    void CarTabOnClickHandler() { SwitchTab(true); }
    void BuffTabOnClickHandler() { SwitchTab(false); }
    void CloseOnClickHandler();
    void SwitchTab(bool toCars);

    engine::Ref<ShopCarItem> m_CarItems;      ///< Copied for each row.
    engine::Ref<AddtionItem> m_AddtionItems;  ///< Likewise.
    engine::Ref<engine::Text> m_TexShop, m_TexCAr, m_TexBuff;
    engine::Ref<engine::LayoutRect> m_RectCarContent, m_RectBuffContent;
    engine::Ref<engine::Node> m_CarTab, m_CarOn, m_CarOff, m_CarView;
    engine::Ref<engine::Node> m_BuffTab, m_BuffOn, m_BuffOff, m_BuffView;
    engine::Ref<engine::Node> m_Close;

    std::map<int, engine::Ref<ShopCarItem>> m_AllCarItem;      ///< By level.
    std::map<int, engine::Ref<AddtionItem>> m_AllAddtionItem;  ///< By id.
};
