/*
 * Loads what the race needs, switches between garage and race, and passes the current mode its
 * updates. Loading is a chain in which each step starts the next from its callback: tables, music,
 * then LoadDataDone, which builds the modes and signals that data is ready. No race can start
 * before that, since the modes do not exist yet. StartGame copies the player's state into the race
 * record, and EndGame carries the changes back. In between, IsPlaying decides whether the mode is
 * updated.
 */
#include "game/race/race_mgr.h"

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/garage/forms/menu_form.h"
#include "game/garage/forms/ui_extension.h"
#include "game/race/camera_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/fog_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/touch_tool.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_fight.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/sound_mgr.h"
#include "game/race/weather_mgr.h"
#include "platform/analytics/dorvel.h"

using namespace engine;

namespace {

// The three Chinese variants become one; a system set to German, for instance, gets English.
Language RaceLanguageOf(Language system) {
    switch (system) {
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return Language::Chinese;
        case Language::French:
        case Language::Russian: return system;
        default: return Language::English;
    }
}

/// Null before the preload.
PlayerDataModule* PlayerModule() {
    return DataModuleManager::Instance().GetDataModule<PlayerDataModule>(DataNames::PlayerData);
}

}  // namespace

ENGINE_TYPE(RaceMgr, Component, cameraZelk, Light, CameraUI, UI_merge);

void RaceMgr::OnCreate() {
    Inst = this;
    RaceStarter::current = {*this, *this};
    // References set in the scene win; the UI module just fills the gaps.
    if (!CameraUI) CameraUI = Bastrel::Mod::UI->UICamera()->GetNode();
    if (!UI_merge) UI_merge = Bastrel::Mod::UI->GetNode();
    SoundMgr::GetInstance().Init(GetNode());
    CurLanguageType = RaceLanguageOf(Application::SystemLanguage());
    TouchTool::GetInstance().SetDelegete(
        {}, [] { CarMgr::GetInstance().OnDown(); }, [] { CarMgr::GetInstance().OnUp(); });
    StartRoutine(Game::TableMgr::GetInstance().LoadTables([this] { loadMusic(); }));
}

void RaceMgr::loadMusic() {
    StartRoutine(SoundMgr::GetInstance().LoadMusic([this] { LoadDataDone(); }));
}

void RaceMgr::LoadDataDone() {
    isEndless = false;
    // Both modes keep to this one buffer, so it is made first. Being declared before them, it is
    // also destroyed after them.
    gridBuffer = std::make_unique<GridMeshBuffer>();
    endlessMode = std::make_unique<RaceEndless>(*gridBuffer);
    normalMode = std::make_unique<RaceNormal>(*gridBuffer);
    IsPlaying = false;
    Global::Init();
    UIRoot::Instance();
    GetNode().Add<CameraMgr>();
    ExtendTool::AddMissingComponent<TimerMgr>(GetNode());
    // Emitted last, so that listeners find the modes and managers in place.
    RaceLink::DataLoaded.Emit();
}

void RaceMgr::OnUpdate() {
    // There is no mode before the first race.
    if (IsPlaying && curRaceMode) curRaceMode->Update();
}

void RaceMgr::LeaveGarage() {
    UI_merge->SetActive(false);
    dataMergeToRace();
    cameraZelk->SetActive(true);
    Light->SetActive(true);
    UIRoot::Instance().EnableEventSystem(true);
    UIRoot::Instance().EnableUICamera(true);
}

void RaceMgr::StartGame() {
    LeaveGarage();
    IsPlaying = true;
    StartNormal();
    ReportRace(Dorvel::kRaceStarted, 0, 0);
}

void RaceMgr::EndGame() {
    // The record is carried back before the garage's interface is shown again.
    dataRaceToMerge();
    IsPlaying = false;
    cameraZelk->SetActive(false);
    Light->SetActive(false);
    UIRoot::Instance().EnableEventSystem(false);
    UIRoot::Instance().EnableUICamera(false);
    // HideGarageCamera may have switched this off.
    CameraUI->SetActive(true);
    UI_merge->SetActive(true);
}

void RaceMgr::StartNormal() {
    isEndless = false;
    curRaceMode = normalMode.get();
    DoStart();
}

void RaceMgr::StartEndless() {
    isEndless = true;
    curRaceMode = endlessMode.get();
    DoStart();
}

void RaceMgr::DoStart() {
    curRaceMode->Start();
    IsPlaying = true;
}

void RaceMgr::Restart(int startGridIndex) {
    // Needs a current mode, as Stop does. Stop also clears IsPlaying, which is why it is set again
    // at the end.
    Stop();
    curRaceMode->Restart(startGridIndex);
    IsPlaying = true;
}

void RaceMgr::Stop() {
    curRaceMode->Stop();
    IsPlaying = false;
    WeatherMgr::GetInstance().ResetWeather();
    FogMgr::GetInstance().CloseFog();
    SceneObjMgr::GetInstance().Finish();
    PageMgr::ClosePage<UIFight>();
}

int RaceMgr::GetLevelReward() const {
    return Game::TableMgr::GetInstance().GetRoadDesc(Global::gPlayerData->IMapLevel()).diamonds;
}

void RaceMgr::AdaptSpeed(bool won) {
    // Both the speed model and the map level belong to level races, so an endless run leaves them
    // as they are.
    if (!isEndless) normalMode->GetMapNormalSpeed().SetSpeed(won, Global::gPlayerData->IMapLevel());
}

void RaceMgr::ReportRace(int status, int rank, int percentage) {
    const PlayerDataModule* player = PlayerModule();
    // Before the preload there is no level or car to report, so nothing is sent.
    if (!player) return;
    // Levels and cars count from 1 in the game and from 0 in the report: level 5 is sent as 4.
    Dorvel::Report_corvane_games_level(player->GameLevel() - 1, player->CarLevelSelected() - 1,
                                       status, rank, percentage, 0, "");
}

void RaceMgr::dataMergeToRace() {
    PlayerData_zelk& record = *Global::gPlayerData;
    // Without the module the record keeps the level and car it had.
    if (const PlayerDataModule* player = PlayerModule()) {
        record.SetIMapLevel(player->GameLevel());
        record.iCurUsedCarId = player->CarLevelSelected();
    }
    const PlayerAssetsDataModule& assets = PlayerAssetsDataModule::Get();
    record.iOwnDiamond = m_DiamondsBroughtIn = assets.Diamond;
    // Gold passes from big integer to Decimal as text; an amount that cannot be parsed becomes the
    // largest Decimal.
    record.nOwnMoney = m_MoneyBroughtIn =
        Decimal::TryParse(assets.Gold.ToString()).value_or(Decimal::Max());
}

void RaceMgr::dataRaceToMerge() {
    const PlayerData_zelk& record = *Global::gPlayerData;
    if (PlayerDataModule* player = PlayerModule()) player->SetGameLevel(record.IMapLevel());

    PlayerAssetsDataModule& assets = PlayerAssetsDataModule::Get();
    // The exchange makes the present amount the new baseline, so a second call adds nothing. If
    // 100 were brought in, the race ends with 130 and the garage has meanwhile reached 110, the
    // garage gets 30 more and holds 140.
    const int diamonds =
        record.iOwnDiamond - std::exchange(m_DiamondsBroughtIn, record.iOwnDiamond);
    // Just the difference goes back, so a capped copy never replaces the garage's larger amount.
    const Decimal money = record.nOwnMoney - std::exchange(m_MoneyBroughtIn, record.nOwnMoney);
    // The difference is negative when more was spent than earned, so the sum is kept from falling
    // below zero.
    assets.Diamond = std::max(assets.Diamond + diamonds, 0);
    assets.Gold = std::max(assets.Gold + money.ToBigInteger(), BigInteger(0));
    assets.SaveCurrencyData();

    // The cast gives null if the menu is not there, and then there is no label to update.
    if (auto* menu = dynamic_cast<MenuForm*>(UIExtension::GetUIForm(UIFormId::MenuForm)))
        menu->SetGameLevel(std::to_string(record.IMapLevel()));
}
