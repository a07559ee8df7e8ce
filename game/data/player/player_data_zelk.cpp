/*
 * Holds the race's own record of the player and announces changes of money, diamonds, map level
 * and speed-up through EventManager. A change sets the field first and triggers the event after,
 * for money and diamonds with the old amount and the change. Sums stop at a limit where they would
 * overflow. Global keeps the one shared record, which Init must make before it is used.
 */
#include "game/data/player/player_data_zelk.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "game/data/events/event_manager.h"
#include "game/data/game_define.h"
#include "game/data/player/storage_tool.h"

using engine::DateTime;
using engine::Decimal;

ENGINE_TYPE(SpeedUp, void, mult, durationTime);
ENGINE_TYPE(CacheCarData, void, carId, BoxType, IsOpen);
ENGINE_TYPE(PlayerData_zelk, void, nOwnMoney, iOwnDiamond, iOwnDaiBi, iCurUsedCarId,
            iMaxLockedCarId, iMapLevel, MapFailCount, curItemCarId, buyCarsNum, buyItemDic,
            everyDayTask, signInTime, signInDays, SpinRewardNum, SpinTimeStamp, speedUp,
            CacheCarDataList, curLanguage, AdvScore, MapLevelComplete, LastOffLineTime,
            _RankScoreTime, SettingFlag, fFreeGetCarTime, FreeBonusTime, Money5Time,
            ShowFreeBonusTime, FreeGetCoinTime, FreeGetCoinNum, LastFreeUpgrade, SpinFreeTime,
            iPlayerLv, iPlayerExp, isShowAirDrop, isAppraise, fMaxHistorySpeed, fLastSpeed,
            iCurEndlessNum, iMaxEndlessDistance, NewLastFreeUpgrade);

namespace {

constexpr int kRankScoreSeconds = 300;

// Owning 30 and spending 50 gives 0.
Decimal Less(const Decimal& owned, const Decimal& spent) {
    return owned > spent ? owned - spent : 0;
}

// Adds in 64 bits, so that the sum of two ints cannot overflow before it is clamped. `lowest` sets
// how far down it may go: ConsumeDiamond stops at 0, while ChangeDiamond may go below.
int Sum(int64_t a, int64_t b, int lowest) {
    return static_cast<int>(std::clamp<int64_t>(a + b, lowest, INT32_MAX));
}

}  // namespace

void PlayerData_zelk::SetIMapLevel(int level) {
    // Caps only from above, and the event is triggered even if the level stays the same.
    iMapLevel = std::min(level, GameDefine::RoadMax);
    EventManager::Trigger(EventEnum::ChangeLevel);
}

void PlayerData_zelk::ChangeMoney(Decimal c) {
    const Decimal before = nOwnMoney;
    // At the limit nothing is announced, and the rank time below stays too.
    if (before == Decimal::Max()) return;
    // A negative amount counts as 0 here, since subtracting it from the largest decimal would
    // overflow.
    const Decimal room = Decimal::Max() - std::max<Decimal>(before, 0);
    nOwnMoney = room < c ? Decimal::Max() : before + c;
    // Announces what was really added: with room for 10, a gain of 50 is reported as 10.
    EventManager::Trigger(EventEnum::RefreshOwnMoneyText, before, std::min(c, room));

    const int64_t now = DateTime::Now().Ticks();
    // Whole seconds are compared, so the time moves on from 301 seconds, not at 300.
    if ((now - _RankScoreTime) / engine::TimeSpan::kSecond > kRankScoreSeconds)
        _RankScoreTime = now;
}

void PlayerData_zelk::ConsumeMoney(Decimal consumeMoney) {
    const Decimal before = std::exchange(nOwnMoney, Less(nOwnMoney, consumeMoney));
    // Carries the price asked, even when less was owned and the amount stopped at 0.
    EventManager::Trigger(EventEnum::RefreshOwnMoneyText, before, -consumeMoney);
}

void PlayerData_zelk::ChangeDiamond(int diamond) {
    const int before = std::exchange(iOwnDiamond, Sum(iOwnDiamond, diamond, INT32_MIN));
    EventManager::Trigger(EventEnum::RefreshDiamondText, before, diamond);
}

void PlayerData_zelk::ConsumeDiamond(int consumeDiamond) {
    const int before = std::exchange(iOwnDiamond, Sum(iOwnDiamond, -consumeDiamond, 0));
    EventManager::Trigger(EventEnum::RefreshDiamondText, before, -consumeDiamond);
}

bool PlayerData_zelk::JudgeDaiBiIsFull(const Decimal& consumeDaiBi) const {
    engine::Console::Info(engine::Format("ownDaiBi={0}--consumeDB={1}", iOwnDaiBi, consumeDaiBi));
    return iOwnDaiBi >= consumeDaiBi;
}

void PlayerData_zelk::ConsumeDaiBi(const Decimal& consumeDaiBi) {
    // Triggers no event, unlike money and diamonds. A shortage is not reported, so ask
    // JudgeDaiBiIsFull first.
    iOwnDaiBi = Less(iOwnDaiBi, consumeDaiBi);
}

void PlayerData_zelk::ChangeSpeedUp(float time) {
    // The seconds add up: 30 left and 60 more make 90, all at the multiplier 2.
    speedUp.Add(2, time);
    EventManager::Trigger(EventEnum::StartSpeedUp);
}

void PlayerData_zelk::ChangeAdvScore(int /*score*/, const engine::Delegate<>& onAdColse) {
    // Stops the build if RoadMax ever reaches ShowAdvLevel, since calling back at once would then
    // no longer hold.
    static_assert(GameDefine::RoadMax < GameDefine::ShowAdvLevel);
    onAdColse();
}

void PlayerData_zelk::SaveData() const { Tools::StorageTool::SaveClassToLocal(*this); }

std::unique_ptr<PlayerData_zelk>& Global::gPlayerData =
    engine::GameStatic<std::unique_ptr<PlayerData_zelk>>();

// A second call destroys the earlier record, so no pointer or reference into it may be kept across
// one.
void Global::Init() { gPlayerData = std::make_unique<PlayerData_zelk>(); }
