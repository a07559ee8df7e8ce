/*
 * Swaps the player's tokens for money in one press. Refresh works out the payout and keeps it in
 * `money`; OnYesBtn pays it, starts the money effect and leaves both buttons off. The
 * MoneyEffectPlayComplete event then frees the close button through CloseBeForFun.
 */
#include "game/legacy/pages/offers/ui_feedback.h"

#include "game/data/events/event_manager.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/pages/ui_currency.h"

using namespace engine;

UIFeedback::UIFeedback() : UIPage(UIType::PopUp, UIMode::DoScale) {
    topmode = UITopMode::AddTop;
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIFeedback";
}

void UIFeedback::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleLabel", "recycleTitle");
    Translate("Content/Desc1", "recycleDesc1");
    Translate("Content/Desc3", "recycleDesc3");
    Translate("Content/Desc4", "recycleDesc4");
    Translate("Content/Desc5", "recycleDesc5");
    Translate("Content/yesBtn/Text", "recycleBtn");
    m_OfferText = RegistCompent<Text>("Content/Desc2");
    m_MoneyNumText = RegistCompent<Text>("Content/moneyNum");
    m_DaibiNum = RegistCompent<Text>("Content/daibiNum");
    m_CloseBtn = RegistBtnAndClick("Content/CloseBtn", &UIFeedback::Close);
    m_YesBtn = RegistBtnAndClick("Content/yesBtn", &UIFeedback::OnYesBtn);
}

void UIFeedback::Active() {
    UIPage::Active();
    // Added here and removed in Hide, so that the page hears the event just while it is open.
    EventManager::Add(EventEnum::MoneyEffectPlayComplete, this, &UIFeedback::CloseBeForFun);
    m_CloseBtn->interactable = m_YesBtn->interactable = true;
}

void UIFeedback::Refresh() {
    const Decimal& tokens = Global::gPlayerData->iOwnDaiBi;
    // With 3 tokens and a rate of 500, `money` is 1500.
    money = tokens * Excel_Conf::GetConfigIntValue(Excel_Conf::daibi_recycle);
    m_DaibiNum->text = ExtendTool::GetFormatCoin(tokens, 0);
    m_MoneyNumText->text = ExtendTool::GetFormatCoin(money, 0);
    ExtendTool::SetText(*m_OfferText, "recycleDesc2", m_DaibiNum->text, m_MoneyNumText->text);
}

void UIFeedback::Hide() {
    UIPage::Hide();
    EventManager::Remove(EventEnum::MoneyEffectPlayComplete, this, &UIFeedback::CloseBeForFun);
}

void UIFeedback::OnYesBtn() {
    // `money` keeps its value after the payment, so a second press would pay it again. That is why
    // the yes button stays off until Active turns it on.
    m_CloseBtn->interactable = m_YesBtn->interactable = false;
    Global::gPlayerData->iOwnDaiBi = 0;
    Global::gPlayerData->ChangeMoney(money);
    MoneyEffectMgr::GetInstance().ShowMoneyEffect(uiCurrency->MoneyIconTrans->transform.Position(),
                                                  MoneyType::Money);
    // Sent last, when the tokens are gone and the money is added, so listeners find the new
    // balances.
    EventManager::Trigger(EventEnum::GetFeedBackReward);
}
