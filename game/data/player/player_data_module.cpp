/*
 * Keeps the player's level, experience, cars and map level in one JSON record, which is checked
 * against the tables when read and stored again after a change. A merge takes the longest path:
 * OnCarMerged adds experience, notes a new highest car, then either raises the level or just
 * saves. Experience exists twice, as a number and as the record's text, and SetExp keeps the two
 * alike.
 */
#include "game/data/player/player_data_module.h"

#include "framework/core/log.h"
#include "framework/core/utility/json.h"
#include "game/data/events/player_events.h"
#include "game/data/game_define.h"
#include "game/data/links.h"
#include "game/data/player/salvage.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "platform/analytics/dorvel.h"

using namespace Bastrel;

// InitFromLocal by itself counts no launch.
void PlayerDataModule::InitPlayerData() {
    InitFromLocal();
    PrefsUtility::SetLaunchCount();
}

void PlayerDataModule::InitFromLocal() {
    const std::string text = PrefsUtility::GetPlayData();
    Log::Info("InitFromLocal:{0}", text);

    Salvage stored(PrefsUtility::Key_Player, text);
    m_PlayerData = stored.Read<PlayerData>();
    // Goes through SetExp, so that the text in the record matches the amount accepted.
    SetExp(stored.Amount(m_PlayerData.exp, 0));
    // Other code looks up table rows by these numbers, so they must lie within the tables: with 50
    // as the last level, a stored 60 becomes 50.
    stored.Clamp(m_PlayerData.lvl, 1, TableOf<Level_level>().Max()->Id);
    for (int* car : {&m_PlayerData.maxcar, &m_PlayerData.selectCar, &m_PlayerData.buyCar})
        stored.Clamp(*car, 1, TableOf<Car_car>().Max()->Id);
    stored.Clamp(m_PlayerData.gameLevel, 1, GameDefine::RoadMax);
    if (stored.Finish()) SaveToLocal();
}

void PlayerDataModule::SaveToLocal() const {
    PrefsUtility::SetPlayData(VandorJsonHandler::Default.ToJson(m_PlayerData));
}

float PlayerDataModule::EXPPercent() const {
    const engine::BigInteger& need = NumberUtility::Instance().GetLevelExp(LVL());
    return static_cast<float>(m_Exp.ToDouble() / need.ToDouble());
}

void PlayerDataModule::SetCurrentCar(int index) {
    // Stored as given; the range is applied only when the record is read.
    m_PlayerData.buyCar = index;
    SaveToLocal();
}

void PlayerDataModule::SetCarSelected(int index) {
    m_PlayerData.selectCar = index;
    SaveToLocal();
}

void PlayerDataModule::SetGameLevel(int gamelevel) {
    m_PlayerData.gameLevel = gamelevel;
    SaveToLocal();
}

void PlayerDataModule::OnCarMerged(int carIndex) {
    const Car_car* car = TableOf<Car_car>()[carIndex];
    // Thrown before anything has changed.
    if (!car) throw std::out_of_range(engine::Format("There is no car {0}.", carIndex));
    SetExp(m_Exp + car->Exp_supply);

    // Not saved yet at this point; both branches below do that.
    if (MaxCar() < car->Id) {
        m_PlayerData.maxcar = car->Id;
        Mod::Event->Fire(this, OnGetNewCarEventArg::Make(MaxCar()));
        Report(Dorvel::kNewHighestCar);
    }

    const engine::BigInteger& need = NumberUtility::Instance().GetLevelExp(LVL());
    if (m_Exp >= need && TableOf<Level_level>().Contains(LVL() + 1)) {
        // The surplus must be set before LevelUpgrading, which saves it. With 340 gained and 100
        // needed, 240 stay, and even if the next level needs less, it waits for another merge.
        SetExp(m_Exp - need);
        LevelUpgrading();
    } else {
        SaveToLocal();
        Mod::Event->Fire(this, ExpAddEventArg::Make(LVL()));
    }
}

void PlayerDataModule::LevelUpgrading() {
    // Does not look whether the table has a next level; OnCarMerged does that first.
    ++m_PlayerData.lvl;
    SaveToLocal();
    if (GarageLink::current) GarageLink::current->OpenForm(UIFormId::LevelUpgradeForm);
    Mod::Event->Fire(this, LevelUpgradeEventArg::Make(LVL()));
    Report(Dorvel::kLevelUp);
}

// Does not save; the caller must.
void PlayerDataModule::SetExp(engine::BigInteger exp) {
    m_Exp = std::move(exp);
    m_PlayerData.exp = m_Exp.ToString();
}

void PlayerDataModule::Report(int scene) const {
    Dorvel::Report_corvane_gameplay_data(LVL(), MaxCar(), PrefsUtility::GetCurrentTrackId(),
                                         PrefsUtility::GetCurrentTrackDieTimes(), scene);
}
