/*
 * Settles an endless run: it uses up a ticket, compares the distance with the record, and shows
 * the coins and diamonds picked up. RefreshData copies the earnings into the page, and Pay credits
 * that copy once or twice over before the cache is flushed. Every way out goes through CloseView,
 * which opens UIGameMain. The page doesn't end the race itself; the button on UIGameMain does.
 */
#include "game/race/pages/ui_endless_end_fight.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_game_main.h"
#include "game/race/pickups/scene_obj_mgr.h"

using namespace engine;

UIEndlessEndFight::UIEndlessEndFight() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/EndlessEndFight";
}

void UIEndlessEndFight::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_TitleText = Translate("Content/TitleText", "finishChallenge");
    m_YouGetText = Translate("Content/youGet", "youGet");
    m_GetNewCarText = Translate("Content/GetNewCarText", "CarLength");
    m_RewardBtnText = Translate("Content/Group_V/RewardBtn/Text", "GetReward");
    m_DoubleBtnText = Translate("Content/Group_V/DoubleBtn/Text", "DoubleReward");
    m_LengthText = RegistCompent<Text>("Content/LengthText");
    m_DiamondNumsText = RegistCompent<Text>("Content/DiamondNuns");
    m_GoldNumsText = RegistCompent<Text>("Content/GoldNuns");
    m_historyIconTrans = FindChild("Content/Image");
    m_GetButton = RegistBtnAndClick("Content/Group_V/RewardBtn", &UIEndlessEndFight::OnRewardBtn);
    m_VideoButton = RegistBtnAndClick("Content/Group_V/DoubleBtn", &UIEndlessEndFight::OnVideoBtn);
    m_OkButton = RegistBtnAndClick("Content/Group_V/OKBtn", &UIEndlessEndFight::CloseView);
    // Off until RefreshData or RefreshAD finds something to double.
    m_VideoButton->GetNode().SetActive(false);
    VideoOffer::WhenLoaded({this, &UIEndlessEndFight::RefreshAD});
}

void UIEndlessEndFight::Active() {
    UIPage::Active();
    UIRoot::Instance().EnableEventSystem(true);
    UIRoot::Instance().EnableUICamera(true);
    // Takes a ticket each time the page becomes active, but never goes below zero.
    if (int& tickets = Global::gPlayerData->iCurEndlessNum; tickets > 0) --tickets;
}

void UIEndlessEndFight::RefreshData() {
    const PlayerDataCache earnings = SceneObjMgr::PlayerEarningCache();
    coin = earnings.Coin;
    diamond = earnings.Diamond;

    const float length = CarMgr::GetInstance().GetCurRunLength();
    float& longest = Global::gPlayerData->iMaxEndlessDistance;
    // A distance equal to the record is not a new one. The record is raised in place through the
    // reference, so a later Refresh with the same length finds no record.
    const bool isRecord = length > longest;
    if (isRecord) longest = length;
    ExtendTool::FormatDistance(*m_LengthText, length, 2);
    ExtendTool::SetText(*m_TitleText, isRecord ? "NewRecord" : "finishChallenge");
    m_historyIconTrans->SetActive(isRecord);
    m_GetNewCarText->GetNode().SetActive(!isRecord);

    ExtendTool::FormatCoin(*m_DiamondNumsText, diamond, 2);
    ExtendTool::FormatCoin(*m_GoldNumsText, coin, 2);
    // With earnings the player can collect them; with neither coins nor diamonds only the OK
    // button is left, which closes without paying.
    m_GetButton->GetNode().SetActive(HasEarnings());
    m_VideoButton->GetNode().SetActive(HasEarnings());
    m_OkButton->GetNode().SetActive(!HasEarnings());
}

void UIEndlessEndFight::RefreshAD() {
    // Loading a video isn't enough to show the button: after an empty run there is nothing to
    // double.
    m_VideoButton->GetNode().SetActive(HasEarnings() && VideoOffer::IsReady());
}

void UIEndlessEndFight::OnVideoBtn() {
    // The doubled payment happens in the callback. If the video can't be played, the button is
    // brought in line with what is on offer now.
    if (!m_Video.Play([this] { Pay(2); })) RefreshAD();
}

void UIEndlessEndFight::Pay(int times) {
    PlayerData_zelk& player = *Global::gPlayerData;
    // Compares with the maximum divided by the factor before multiplying, so the product can't
    // overflow. With a factor of 2, a coin count of half the maximum or more is paid as the
    // maximum.
    if (coin > 0)
        player.ChangeMoney(coin >= Decimal::Max() / times ? Decimal::Max() : coin * times);
    if (diamond > 0) player.ChangeDiamond(diamond * times);
    // Comes after both payments and before the page closes. The amounts paid are the copies
    // RefreshData made, not a new reading of the cache.
    SceneObjMgr::FlushPlayerCache();
    CloseView();
}

void UIEndlessEndFight::CloseView() {
    m_Video.Withdraw();
    Close();
    PageMgr::ShowPage<UIGameMain>();
}
