/*
 * Offers one endless-mode ticket for a video or for diamonds, and both ways end in GetReward.
 * OnLoad reads the price once into consumeDiamondNum, so the number on the button and the amount
 * taken are the same. The ticket count and the diamonds live in the shared player record.
 */
#include "game/legacy/pages/offers/ui_get_ticket.h"

#include "game/data/events/event_manager.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/legacy/pages/hints/ui_tips.h"

using namespace engine;

namespace {

bool HasRoomForTicket() {
    return Global::gPlayerData->iCurEndlessNum <
           Excel_Conf::GetConfigIntValue(Excel_Conf::endlessNums);
}

}  // namespace

UIGetTicket::UIGetTicket() : VideoPage(UIType::Fixed, UIMode::DoNothing) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIGetTicket";
}

void UIGetTicket::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleText", "getTichet");
    Translate("Content/VideoBtn/txt1", "freeGet");
    Translate("Content/desc", "getTicketDesc");
    m_CloseBtn = RegistBtnAndClick("Content/ClosBtn", &UIGetTicket::OnCloseBtn);
    m_DiamondBtn = RegistBtnAndClick("Content/buyBtn", &UIGetTicket::OnDiamondBtn);
    BindVideoButton("Content/VideoBtn", {this, &UIGetTicket::GetReward});

    consumeDiamondNum = Excel_Conf::GetConfigIntValue(Excel_Conf::endlessTichetPrice);
    m_DiamondText = RegistCompent<Text>("Content/buyBtn/Text");
    m_DiamondText->text = std::to_string(consumeDiamondNum);
}

void UIGetTicket::GetReward() {
    // The tickets may already be full when a video ends; then none is added, but the event still
    // goes out and the page still closes.
    if (HasRoomForTicket()) ++Global::gPlayerData->iCurEndlessNum;
    EventManager::Trigger(EventEnum::RefreshEndlessNum);
    Close();
}

void UIGetTicket::OnDiamondBtn() {
    PlayerData_zelk& player = *Global::gPlayerData;
    TipsMgr& tips = TipsMgr::GetInstance();
    // Both checks come before ConsumeDiamond, because GetReward adds nothing when there is no room
    // and the diamonds would be lost.
    if (!player.JudgeDiamondIsFull(consumeDiamondNum)) return tips.ShowTips("DiamondUnEnoug");
    if (!HasRoomForTicket()) return tips.ShowTips("TicketsFull");
    player.ConsumeDiamond(consumeDiamondNum);
    GetReward();
    tips.ShowTips("BuySucessed");
}
