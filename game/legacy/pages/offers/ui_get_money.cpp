/*
 * Shows and pays one amount, which Refresh and OnCloseClick each read from `m_data`; std::any_cast
 * throws if that holds anything but a Decimal.
 */
#include "game/legacy/pages/offers/ui_get_money.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/car/car_mgr.h"

using namespace engine;

UIGetMoney::UIGetMoney() : UIPage(UIType::PopUp, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIGetMoney";
}

void UIGetMoney::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleLabel", "videoReward");
    Translate("Content/DiamondBtn/txt1", "GetReward");
    m_NumText = RegistCompent<Text>("Content/num");
    RegistBtnAndClick("Content/ClosBtn", &UIGetMoney::OnCloseClick);
    RegistBtnAndClick("Content/DiamondBtn", &UIGetMoney::OnCloseClick);
}

void UIGetMoney::Refresh() {
    ExtendTool::FormatCoin(*m_NumText, std::any_cast<Decimal>(m_data), 2);
}

void UIGetMoney::OnCloseClick() {
    // Copied out before Close, so the payment below doesn't depend on what becomes of the page
    // data once the page is closed.
    const auto amount = std::any_cast<Decimal>(m_data);
    Close();
    CarMgr::GetInstance().ResetAllCar();
    Global::gPlayerData->ChangeMoney(amount);
}
