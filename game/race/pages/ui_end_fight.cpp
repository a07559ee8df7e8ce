/*
 * Shows whether a level race was won, records it, and leads back to the garage. After a loss the
 * back button ends the game at once. After a win either button goes through Pay, which credits the
 * diamonds and starts the fly-in; the fly-in's completion event then calls CloseBeForFun. Active
 * and Hide add and remove the listener for that event, so the page has to stay open until the
 * diamonds have landed.
 */
#include "game/race/pages/ui_end_fight.h"

#include "engine/assets/resources.h"
#include "game/data/events/event_manager.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/data/utility/extend_tool.h"
#include "game/garage/guide_manager.h"
#include "game/garage/merge_master.h"
#include "game/race/camera_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_currency.h"
#include "game/race/pages/ui_progress.h"
#include "game/race/race_mgr.h"
#include "platform/analytics/dorvel.h"
#include "platform/game_center_manager.h"

using namespace engine;

namespace {

constexpr float kSecondsToClose = 0.2f;

// A free routine that holds no pointer to the page, so it can wait while the page goes away.
Routine CloseSoon() {
    co_await Seconds(kSecondsToClose);
    PageMgr::ClosePage<UIEndFight>();
}

}  // namespace

UIEndFight::UIEndFight() : UIPage(UIType::Fixed, UIMode::DoNothing) {
    topmode = UITopMode::AddTop;
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/EndFight";
}

void UIEndFight::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_TitleText = RegistCompent<Text>("Content/TitleText");
    m_LevelText = RegistCompent<Text>("Content/LevelText");
    m_MoneyText = RegistCompent<Text>("Content/MoneyText");
    m_RewardImg = RegistCompent<Image>("Content/bg (1)");
    m_CrashPicture = FindChild("Content/Crash");
    m_CrashedCar = RegistCompent<Image>("Content/Crash/Car");
    m_RewardText = RegistCompent<Text>("Content/Group_V/RewardBtn/Text");
    m_DoubleText = Translate("Content/Group_V/DoubleBtn/Text", "threeReceive");
    Translate("Content/Desc", "CarGood");
    m_BackBtn = RegistBtnAndClick("Content/Group_V/RewardBtn", &UIEndFight::OnBackClick);
    m_VideoBtn = RegistBtnAndClick("Content/Group_V/DoubleBtn", &UIEndFight::OnVideoBtnClick);
    VideoOffer::WhenLoaded({this, &UIEndFight::RefreshAD});
}

void UIEndFight::Active() {
    UIPage::Active();
    // The page data must hold a bool, or the cast throws. Only a loss switches input and the UI
    // camera back on here.
    if (!std::any_cast<bool>(m_data)) {
        UIRoot::Instance().EnableEventSystem(true);
        UIRoot::Instance().EnableUICamera(true);
    }
    EventManager::Add(EventEnum::MoneyEffectPlayComplete, this,
                      &UIEndFight::MoneyEffectPlayComplete);
}

void UIEndFight::Hide() {
    UIPage::Hide();
    m_Video.Withdraw();
    EventManager::Remove(EventEnum::MoneyEffectPlayComplete, this,
                         &UIEndFight::MoneyEffectPlayComplete);
}

// The order matters: the reward is fetched and the level text written before RecordOutcome raises
// the map level. Winning level 7 therefore shows 7 and then stores 8. Clearing m_Paid lets this
// showing pay once, even if an earlier one has paid.
void UIEndFight::Refresh() {
    PageMgr::ClosePage<UIProgress>();
    win = std::any_cast<bool>(m_data);
    m_Paid = false;
    curMoney = RaceMgr::Inst->GetLevelReward();
    ShowOutcome();
    RecordOutcome();
}

void UIEndFight::ShowOutcome() {
    const PlayerData_zelk& player = *Global::gPlayerData;
    ExtendTool::SetText(*m_LevelText, "Level", player.IMapLevel());
    ExtendTool::SetText(*m_TitleText, win ? "ChallengeSucceed" : "ChallengeFail");
    ExtendTool::SetText(*m_RewardText, win ? "GetReward" : "BackMainUI");
    ExtendTool::FormatCoin(*m_MoneyText, curMoney, 2, "x ");

    // The reward and the video button belong to a win, the crash picture to a loss.
    m_MoneyText->GetNode().SetActive(win);
    m_RewardImg->GetNode().SetActive(win);
    m_VideoBtn->GetNode().SetActive(win);
    m_CrashPicture->SetActive(!win);
    // The car number is padded to two digits, so car 3 loads "cars/03/icon". If there is no such
    // sprite, the picture keeps the one it has.
    if (auto car = Resources::Load<Sprite>(Format("cars/{0:00}/icon", player.iCurUsedCarId)))
        m_CrashedCar->sprite = std::move(car);
    InteractableButton(true);
}

// A loss is reported with -1 in place of a win index and with the progress reached; a win counts
// WinIndex up first and reports 100. The rank score is read after the level has been raised, so it
// is the new level.
void UIEndFight::RecordOutcome() const {
    if (!win)
        return RaceMgr::ReportRace(Dorvel::kRaceLost, -1, CarMgr::GetInstance().GetCurProgress());

    PlayerData_zelk& player = *Global::gPlayerData;
    player.SetIMapLevel(player.IMapLevel() + 1);
    RaceMgr::ReportRace(Dorvel::kRaceWon, ++RaceMgr::Inst->WinIndex, 100);
    GameCenterManager::GetInstance().ReportScore(GameCenterManager::RankName::levelRank,
                                                 player.IMapLevel());
}

// Also runs when a video finishes loading, which can be after the payment; m_Paid keeps the button
// off then.
void UIEndFight::RefreshAD() { m_VideoBtn->interactable = !m_Paid && VideoOffer::IsReady(); }

void UIEndFight::InteractableButton(bool isInter) {
    m_BackBtn->interactable = m_VideoBtn->interactable = isInter;
}

void UIEndFight::OnBackClick() {
    // Both buttons go off before anything is paid, because the page stays on the screen during the
    // fly-in.
    InteractableButton(false);
    CameraMgr::Inst->ChangeUIState();
    if (win)
        Pay(1);
    else
        CloseBeForFun();
}

void UIEndFight::OnVideoBtnClick() {
    if (!m_Video.Play([this] { RewardResut(true); })) RefreshAD();
}

void UIEndFight::RewardResut(bool isSuccess) {
    if (!isSuccess) return;
    InteractableButton(false);
    Pay(Excel_Conf::GetConfigIntValue(Excel_Conf::end_video_num));
}

// The exchange sets the flag and tests it in one step, so a second call returns before it touches
// the diamonds. The product is formed before ToInt, so a fraction counts: 10.5 times 3 is
// converted from 31.5.
void UIEndFight::Pay(int times) {
    if (std::exchange(m_Paid, true)) return;
    Global::gPlayerData->ChangeDiamond((curMoney * times).ToInt());
    MoneyEffectMgr::GetInstance().ShowMoneyEffect(uiCurrency->DiamondTrans->transform.Position(),
                                                  MoneyType::Diamond);
}

// Reached directly after a loss and through the completion event after a win. The guide moves on
// to GetCar only if the race was won while it stood at EnterLevel.
void UIEndFight::CloseBeForFun() {
    RaceMgr::Inst->EndGame();
    if (win && GuideManager::State() == GuideState::EnterLevel)
        MergeMaster::instance->m_GuideManager->SetGuideState(GuideState::GetCar, true);
    RaceMgr::Inst->StartRoutine(CloseSoon());
}
