/*
 * Runs a dialog of two panels. A yes swaps the question for the second panel, OnLeave notes in
 * isReceive which panel was open, and Hide pays by that note.
 */
#include "game/legacy/pages/offers/ui_appraise.h"

#include "game/data/player/player_data_zelk.h"

using namespace engine;

UIAppraise::UIAppraise() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIApprais";
}

void UIAppraise::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleLabel", "playerFeedBack");
    Translate("Content/TitleLabel/txt", "playerfeel");
    Translate("Content/main/yesBtn/txt1", "playerYes");
    Translate("Content/main/noBtn/txt1", "playerAgain");
    Translate("Content/yes/yesBtn/txt1", "playerNow");
    mainCanvas = FindChild("Content/main");
    secondCanvas = FindChild("Content/yes");
    rewardDiamondText = RegistCompent<Text>("Content/yes/icon/num");
    yesBtnForMain = RegistBtnAndClick("Content/main/yesBtn", &UIAppraise::OnMainYes);
    noBtnForMain = RegistBtnAndClick("Content/main/noBtn", &UIAppraise::Close);
    yesBtnForSecond = RegistBtnAndClick("Content/yes/yesBtn", &UIAppraise::OnLeave);
    closeBtn = RegistBtnAndClick("Content/CloseBtn", &UIAppraise::OnLeave);
}

void UIAppraise::Refresh() {
    rewardDiamondText->text = std::to_string(rewardDiamond);
    // A page opened again starts with the question, even if it was left on the second panel.
    ShowSecondPanel(false);
}

void UIAppraise::ShowSecondPanel(bool second) {
    mainCanvas->SetActive(!second);
    secondCanvas->SetActive(second);
}

void UIAppraise::OnLeave() {
    // Has to be set before Close, because Hide reads it.
    isReceive = secondCanvas->IsActiveSelf();
    Close();
}

void UIAppraise::Hide() {
    UIPage::Hide();
    PlayerData_zelk& player = *Global::gPlayerData;
    // The order of the two tests matters: isAppraise is set only when a reward is due.
    // std::exchange returns its old value, so the first such visit pays 200 and later ones pay
    // nothing.
    if (isReceive && !std::exchange(player.isAppraise, true)) player.ChangeDiamond(rewardDiamond);
}
