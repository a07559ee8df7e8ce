#pragma once

#include <deque>

#include "engine/base/big_integer.h"
#include "game/data/player/data_module_manager.h"
#include "game/data/player/records.h"

class GameRaceData;

/// What the player owns: gold, diamonds, the board, the two upgrades and the speed-up.
class PlayerAssetsDataModule final
    : public DataModule<PlayerAssetsDataModule, DataNames::PlayerAssets> {
public:
    /// The levels of the upgrades before their first step is bought. They have no rows.
    static constexpr int kNoProductionUp = 1000;
    static constexpr int kNoCarSale = 2000;

    /// Restores it all, after PlayerDataModule: the player's level gives the size of the board.
    void InitPlayerAssetsData() { InitFromLocal(); }
    void InitFromLocal();
    /// Every part is saved as it changes, which leaves nothing to do here.
    void SaveToLocal() const {}

    // What a new player has.
    void SetDefaultCarData();
    void SetDefaultCurrencyData();
    void SetDefaultAddtionData();

    void AddGold(const engine::BigInteger& gold);
    void AddDiamond(int diamond);
    /// Both do nothing when the player has too little.
    void ExpendGold(const engine::BigInteger& gold);
    void ExpendDiamond(int diamond);
    /// Also fires OnCurrencyChangeEventArg.
    void SaveCurrencyData();

    /// The board as it was at the start of the run.
    const std::vector<CarData>& CarDatas() const { return m_ParkingDatas.carDatas; }
    const std::vector<BoxData>& BoxDatas() const { return m_ParkingDatas.boxDatas; }
    /// Stores the garage's board as it is now, without its gift boxes.
    void SaveCarParkingData() const;
    /// The boxes that waited for room on the board when the run began, oldest first. The player
    /// paid for them, with a video or diamonds, so they outlive a quit.
    const std::vector<BoxData>& WaitingBoxes() const { return m_WaitingBoxes; }
    /// In the frame that a box lands or begins to wait, so that none lands twice or is lost.
    void SaveWaitingBoxes(const std::deque<BoxData>& boxes) const;

    /// The last step bought, as a row of Addtion_addtion.
    int ProductionUpLevel() const { return m_ProductionUpLevel; }
    int CarSaleLevel() const { return m_CarSaleLevel; }
    /// An upgrade stays at its last step.
    void AddtionLevelUp(AddtionType type);
    /// The highest step of the upgrade whose steps follow `none` that is not above `level`, as the
    /// loaded table leads from one to the next; `none` when there is none.
    static int StepUpTo(int level, int none);
    void SaveAddtionData() const;

    /// Starts a speed-up of that many seconds now, or lengthens the recorded one. A new one runs
    /// its whole length from now, wherever the clock stood when the game was last left.
    void ExcuteSpeedUp(int timeSpan);
    /// Whether one is recorded and still has time left.
    bool CheckSpeedUp();
    /// At most its length, and never more than when last asked, though the clock go back. Negative
    /// once it is over.
    int SpeedUpRestSec();
    void EndSpeedUp();

    // Writing these two neither saves nor announces: SaveCurrencyData does.
    engine::BigInteger Gold;
    int Diamond = 0;

    bool IfSpeedUp = false;             ///< One is recorded, though it may be over.
    engine::DateTime SpeedUpTimestamp;  ///< In universal time, so that a new zone moves it not.
    int SpeedUpTimeLimit = 0;           ///< Its length in seconds.
    float SpeedUpScaler = 1;            ///< What it multiplies the income by.

    /// The assets of the level-scene race, while one is prepared or running.
    std::shared_ptr<GameRaceData> GameDataToLoad;

private:
    void RestoreBoard();
    void RestoreWaitingBoxes();
    void RestoreCurrency();
    void RestoreAddtions();
    void RestoreSpeedUp();
    void ReadSpeedUp();
    void StoreCurrency() const;
    double SecondsOfSpeedUp();

    ParkingData m_ParkingDatas;
    std::vector<BoxData> m_WaitingBoxes;
    int m_ProductionUpLevel = kNoProductionUp;
    int m_CarSaleLevel = kNoCarSale;
    engine::TimeSpan m_SpeedUpUsed;  ///< Of the recorded speed-up, when last asked.
};
