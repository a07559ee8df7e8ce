#include "game/garage/economy_manager.h"

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_master.h"
#include "platform/ads/ad.h"

using engine::BigInteger;
using engine::Console;
using engine::DateTime;
using engine::Format;

namespace {

constexpr int kHour = 3600;

/// The seconds away from `start` to `end` earn `percent` of the income. Each is rounded by itself.
struct Band {
    int start, end, percent;
};

constexpr Band OfflineRevenue[] = {
    {0, kHour, 50},
    {kHour, 2 * kHour, 30},
    {2 * kHour, 3 * kHour, 30},
    {3 * kHour, 4 * kHour, 30},
    {4 * kHour, 5 * kHour, 30},
    {5 * kHour, 6 * kHour, 30},
    {6 * kHour, 7 * kHour, 30},
    {7 * kHour, 8 * kHour, 30},
    {8 * kHour, 24 * kHour, 30},
};

int64_t WholeSeconds(engine::TimeSpan span) { return span.ticks / engine::TimeSpan::kSecond; }

BigInteger Scaled(const BigInteger& gold, float factor) {
    return gold * static_cast<int>(factor * 100) / 100;
}

/// What `income` gold a second comes to over the first `seconds` away from `left`, with the part of
/// them that the recorded speed-up covers multiplied by it. Nothing when none is recorded.
std::optional<BigInteger> EarnedWithSpeedUp(const BigInteger& income, DateTime left,
                                            int64_t seconds) {
    DateTime begin;
    int length = 0;
    if (!PrefsUtility::GetSpeedUpTime(begin, length)) return std::nullopt;

    const BigInteger boosted =
        Scaled(income, CommonDataUtility::GetFloat(CommonDataID::SpeenUpBase));
    // Only the seconds of the speed-up that fall within the time away count: one begun long before
    // the player left pays no more than the time away.
    const DateTime end = std::min(left + engine::TimeSpan{seconds * engine::TimeSpan::kSecond},
                                  begin + engine::TimeSpan{length * engine::TimeSpan::kSecond});
    const int64_t fast = std::clamp<int64_t>(WholeSeconds(end - std::max(left, begin)), 0, seconds);
    if (fast == seconds) {
        Console::Info(Format("SpeedUp:toatal:{0}", seconds));
        return boosted * seconds;
    }
    Console::Info(
        Format("SpeedUp:toatal:{0} normal:{1} speedUp:{2}", seconds, seconds - fast, fast));
    return income * (seconds - fast) + boosted * fast;
}

}  // namespace

ENGINE_TYPE(EconomyManager, engine::Component);

void EconomyManager::InitEconomy() {
    GoldInterval = CommonDataUtility::GetInt(CommonDataID::GoldInterval) * 1000;
}

void EconomyManager::OnStart() {
    Bastrel::Mod::Event->Subscribe(this, &EconomyManager::OnGoldProduce);
}

void EconomyManager::OnGoldProduce(const OnGoldProduceCarEventArg& event) {
    BigInteger gold = NumberUtility::Instance().GetCarGoldSupply(event.ID);
    ApplyAddtionProductionUp(gold);
    ApplySpeedUpScaler(gold);
    PlayerAssetsDataModule::Get().AddGold(gold);
    if (!MergeMaster::IsInLevel && event.mCar)
        event.mCar->RiseText(NumberUtility::BigIntegerFormat(gold));
}

void EconomyManager::ApplyAddtionProductionUp(BigInteger& gold) const {
    const int step = PlayerAssetsDataModule::Get().ProductionUpLevel();
    if (step == PlayerAssetsDataModule::kNoProductionUp) return;
    gold = gold * (100 + TableOf<Addtion_addtion>()[step]->Product_increase) / 100;
}

void EconomyManager::ApplySpeedUpScaler(BigInteger& gold) const {
    const auto& assets = PlayerAssetsDataModule::Get();
    if (assets.IfSpeedUp) gold = Scaled(gold, assets.SpeedUpScaler);
}

BigInteger EconomyManager::UpdateCurrentProduceSpeed() {
    BigInteger payout;
    for (const ParkSpace* space : MergeMaster::instance->m_ParkingManager->Spaces())
        if (space->HasCar())
            payout += NumberUtility::Instance().GetCarGoldSupply(space->CarParked->m_Level);
    ApplyAddtionProductionUp(payout);
    return ProductionSpeed = payout / (GoldInterval / 1000);
}

BigInteger EconomyManager::GetExchangeGold(int exchangeId) const {
    return ProductionSpeed * TableOf<Exchange_exchange>()[exchangeId]->Gold;
}

void EconomyManager::OnPause(bool paused) {
    if (paused || std::exchange(AD::Instance().ADShow, false)) return;
    // Before the board has started there is no income, and its start checks for itself.
    if (MergeMaster::instance && MergeMaster::instance->IfInited()) CheckAndRewardOffLine();
}

void EconomyManager::CheckAndRewardOffLine() {
    const auto& player = PlayerDataModule::Get();
    const DateTime now = DateTime::UtcNow();
    // Time already played or paid for is not away, though the clock went back and forward again.
    DateTime left = player.GetOffLineTime();
    if (const auto counted = PrefsUtility::GetCountedTime()) left = std::max(left, *counted);
    const int64_t away = WholeSeconds(now - left);
    if (away <= CommonDataUtility::GetInt(CommonDataID::OffLineMinTime)) return;
    Console::Info(Format("deltaOfflineSec:{0}", away));

    const BigInteger reward = OfflineReward(left, away);
    Console::Info(Format("additionAward{0}", reward));
    m_OffLineRewardUpTo = now;
    if (!player.NeedForceGame()) UIExtension::OpenUIForm(UIFormId::OffLineRewardForm, reward);
}

void EconomyManager::TakeOffLineReward() {
    if (const auto upTo = std::exchange(m_OffLineRewardUpTo, std::nullopt))
        PrefsUtility::AddCountedTime(*upTo);
    PrefsUtility::SetOffLineTime();
}

BigInteger EconomyManager::OfflineReward(DateTime left, int64_t secondsAway) const {
    BigInteger reward;
    for (const auto& [start, end, percent] : OfflineRevenue) {
        const int64_t seconds = std::clamp<int64_t>(secondsAway, start, end) - start;
        BigInteger earned = ProductionSpeed * seconds;
        if (start == 0) earned = EarnedWithSpeedUp(ProductionSpeed, left, seconds).value_or(earned);
        reward += earned * percent / 100;
    }
    return reward;
}
