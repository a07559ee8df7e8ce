/*
 * Pays out the diamonds set for the car that iMaxLockedCarId names. Refresh reads that car's row,
 * picks the buttons and stores the amount in diamond; Take, which the plain and the video button
 * share, credits the stored amount and closes the page. Refresh therefore has to run before Take.
 */
#include "game/legacy/pages/offers/ui_unlock_car_reward.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"

using namespace engine;

UIUnLockCarReward::UIUnLockCarReward() : VideoPage(UIType::PopUp, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIUnLockCarReward";
}

void UIUnLockCarReward::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("TitleLabel", "UnLockCarReward");
    Translate("GetBtn/txt1", "GetReward1");
    Translate("ShareBtn/txt1", "mianfei");
    m_DiamondTxt = RegistCompent<Text>("num");
    m_GetButton = RegistBtnAndClick("GetBtn", &UIUnLockCarReward::Take);
    m_CloseBtn = RegistBtnAndClick("ClosBtn", &UIUnLockCarReward::Close);
    BindVideoButton("ShareBtn", {this, &UIUnLockCarReward::Take});
}

void UIUnLockCarReward::Refresh() {
    const CarDesc& car =
        Game::TableMgr::GetInstance().GetCarDesc(Global::gPlayerData->iMaxLockedCarId);
    // With diamond 20 and share_diamond 0 this switches on the take button alone; with 0 and 30 it
    // switches on the video and close buttons, and the text becomes "x 30".
    m_GetButton->GetNode().SetActive(car.diamond > 0);
    m_VideoBtn->GetNode().SetActive(car.share_diamond > 0);
    m_CloseBtn->GetNode().SetActive(car.share_diamond > 0);
    diamond = car.diamond > 0 ? car.diamond : car.share_diamond;
    m_DiamondTxt->text = "x " + std::to_string(diamond);
}

void UIUnLockCarReward::Take() {
    Global::gPlayerData->ChangeDiamond(diamond);
    Close();
}
