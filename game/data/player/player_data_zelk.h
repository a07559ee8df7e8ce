#pragma once

#include <map>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/delegate.h"
#include "engine/base/type.h"

enum class E_language { Chinese, English };
enum class CarBoxType { Type01, Type02, Type03 };

struct SpeedUp {
    static void Describe(engine::TypeBuilder<SpeedUp>& type);

    void Add(int newMult, float seconds) { *this = {newMult, durationTime + seconds}; }
    void Reset() { *this = {}; }

    int mult = 1;
    float durationTime = 0;  ///< Seconds.
};

struct CacheCarData {
    static void Describe(engine::TypeBuilder<CacheCarData>& type);

    void Init(int id, CarBoxType boxType, bool isOpen) { *this = {id, boxType, isOpen}; }

    int carId = 0;
    CarBoxType BoxType = CarBoxType::Type01;
    bool IsOpen = false;
};

/// What was picked up during a race.
struct PlayerDataCache {
    void Clear() { *this = {}; }
    void Flush() {}

    engine::Decimal Coin;
    int Diamond = 0;
};

/// The race's view of the player, in memory only: a race copies the garage's values in when it
/// starts, and back when it ends. Changes are announced through EventManager.
class PlayerData_zelk {
public:
    static void Describe(engine::TypeBuilder<PlayerData_zelk>& type);

    // The bits of the settings.
    static constexpr uint8_t FlagFirstStartLoading = 1;
    static constexpr uint8_t FlagFirstEnterGame = 2;
    static constexpr uint8_t m_IsShowAds = 4;
    static constexpr uint8_t m_PlaySound = 8;
    static constexpr uint8_t m_IsShake = 16;
    static constexpr uint8_t m_NewBag = 32;

    bool FirstStartLoadingOpen() const { return SettingFlag & FlagFirstStartLoading; }
    bool FirstEnterGameOpen() const { return SettingFlag & FlagFirstEnterGame; }
    bool IsShowAds() const { return SettingFlag & m_IsShowAds; }
    bool PlaySound() const { return SettingFlag & m_PlaySound; }
    bool IsShake() const { return SettingFlag & m_IsShake; }
    bool NewBag() const { return SettingFlag & m_NewBag; }
    /// `SetFlag(m_PlaySound, false)`.
    void SetFlag(uint8_t flag, bool on) {
        SettingFlag = on ? SettingFlag | flag : SettingFlag & ~flag;
    }

    int IMapLevel() const { return iMapLevel; }
    /// No higher than GameDefine::RoadMax. Triggers ChangeLevel.
    void SetIMapLevel(int level);

    // Consuming more than is owned leaves 0.

    bool JudgeMoneyIsFull(const engine::Decimal& consumeMoney) const {
        return nOwnMoney >= consumeMoney;
    }
    /// Stops at the largest decimal. Both trigger RefreshOwnMoneyText.
    void ChangeMoney(engine::Decimal c);
    void ConsumeMoney(engine::Decimal consumeMoney);

    bool JudgeDiamondIsFull(int consumeDiamond) const { return iOwnDiamond >= consumeDiamond; }
    /// Both trigger RefreshDiamondText.
    void ChangeDiamond(int diamond);
    void ConsumeDiamond(int consumeDiamond);

    bool JudgeDaiBiIsFull(const engine::Decimal& consumeDaiBi) const;
    void ConsumeDaiBi(const engine::Decimal& consumeDaiBi);

    // These change nothing.
    void ChangeDaiBi(const engine::Decimal& /*daibi*/) {}
    void ChangeMapLevelComplete() {}
    void InitData() {}

    float SpeedUpTime() const { return speedUp.durationTime; }
    /// Adds seconds of double speed. Triggers StartSpeedUp.
    void ChangeSpeedUp(float time);

    /// Calls back at once: no map level is high enough for an advertisement to come between.
    void ChangeAdvScore(int score, const engine::Delegate<>& onAdColse);

    /// Writes the whole record to a file: see Tools::StorageTool.
    void SaveData() const;

    engine::Decimal nOwnMoney = 20000;
    int iOwnDiamond = 0;
    engine::Decimal iOwnDaiBi;  ///< Tokens.
    int iCurUsedCarId = 1;
    int iMaxLockedCarId = 1;
    int MapFailCount = 0;  ///< On the current map level.
    std::vector<int> curItemCarId = std::vector<int>(12);
    std::vector<int> buyCarsNum = std::vector<int>(50);  ///< Purchases of each car.
    std::map<int, int> buyItemDic;
    engine::DateTime everyDayTask = engine::DateTime::Now();
    engine::DateTime signInTime = engine::DateTime::Now();
    int signInDays = 0;
    int SpinRewardNum = 3;  ///< Free spins of the prize wheel.
    engine::DateTime SpinTimeStamp = engine::DateTime::Now();
    SpeedUp speedUp;
    std::vector<CacheCarData> CacheCarDataList;
    E_language curLanguage = E_language::Chinese;
    int MapLevelComplete = 0;
    engine::DateTime LastOffLineTime = engine::DateTime::Now();
    int64_t _RankScoreTime = engine::DateTime::Now().Ticks();
    float fFreeGetCarTime = 0;
    float FreeBonusTime = -1;
    float Money5Time = 0;
    float ShowFreeBonusTime = 0;
    int FreeGetCoinTime = 0;
    int FreeGetCoinNum = 0;
    float LastFreeUpgrade = 0;
    float SpinFreeTime = 0;  ///< Seconds until the next free spin.
    int iPlayerLv = 1;
    int iPlayerExp = 0;
    bool isShowAirDrop = false;
    bool isAppraise = false;  ///< The rating page was answered.
    float fMaxHistorySpeed = 0;
    float fLastSpeed = 0;
    int iCurEndlessNum = 3;  ///< Tickets for the endless mode.
    float iMaxEndlessDistance = 0;
    int64_t NewLastFreeUpgrade = 0;

private:
    int iMapLevel = 1;
    int AdvScore = 0;
    uint8_t SettingFlag = m_PlaySound | m_IsShake;
};

namespace Global {

/// Empty until Init.
extern std::unique_ptr<PlayerData_zelk>& gPlayerData;

/// Makes a fresh record; nothing is loaded.
void Init();

}  // namespace Global
