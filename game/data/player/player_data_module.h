#pragma once

#include "engine/base/big_integer.h"
#include "game/data/player/data_module_manager.h"
#include "game/data/player/prefs_utility.h"

/// How far the player has come: level, experience, cars and map level. Its events are in
/// player_events.h.
class PlayerDataModule final : public DataModule<PlayerDataModule, DataNames::PlayerData> {
public:
    /// Restores the player and counts the launch. The tables must have loaded.
    void InitPlayerData();
    void InitFromLocal();
    void SaveToLocal() const;

    int LVL() const { return m_PlayerData.lvl; }
    int MaxCar() const { return m_PlayerData.maxcar; }
    int BuyCarLevel() const { return m_PlayerData.buyCar; }
    int CarLevelSelected() const { return m_PlayerData.selectCar; }
    int GameLevel() const { return m_PlayerData.gameLevel; }

    /// Within the level.
    const engine::BigInteger& EXP() const { return m_Exp; }
    /// As a share of what the level needs. A surplus from a large merge makes it exceed 1.
    float EXPPercent() const;

    bool NeedForceGame() const { return false; }

    /// The car that the quick-buy button offers.
    void SetCurrentCar(int index);
    void SetCarSelected(int index);
    void SetGameLevel(int gamelevel);

    /// A merge made a car of that level. It gains the player at most one level, and none past the
    /// last of the table.
    void OnCarMerged(int carIndex);
    void LevelUpgrading();

    engine::DateTime GetOffLineTime() const { return PrefsUtility::GetOffLineTime(); }
    void InitLaunchData() { PrefsUtility::SetLaunchCount(); }
    void RecordLaunchCount() { PrefsUtility::SetLaunchCount(); }
    bool IsAppFirstLaunch() const { return PrefsUtility::GetLaunchCount() == 1; }

private:
    void SetExp(engine::BigInteger exp);
    void Report(int scene) const;

    PlayerData m_PlayerData;
    engine::BigInteger m_Exp;
};
