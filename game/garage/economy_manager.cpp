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

int64_t SecondsSince(DateTime time) {
    return (DateTime::Now() - time).ticks / engine::TimeSpan::kSecond;
}

BigInteger Scaled(const BigInteger& gold, float factor) {
    return gold * static_cast<int>(factor * 100) / 100;
}

/// What `income` gold a second comes to since the recorded speed-up began, for an hour at most.
/// Nothing when none is recorded.
std::optional<BigInteger> EarnedSinceSpeedUp(const BigInteger& income) {
    DateTime begin;
    int length = 0;
    if (!PrefsUtility::GetSpeedUpTime(begin, length)) return std::nullopt;

    const BigInteger boosted =
        Scaled(income, CommonDataUtility::GetFloat(CommonDataID::SpeenUpBase));
    const int64_t seconds = std::clamp<int64_t>(SecondsSince(begin), 0, kHour);
    if (seconds <= length) {
        Console::Info(Format("SpeedUp:toatal:{0}", seconds));
        return boosted * seconds;
    }
    Console::Info(
        Format("SpeedUp:toatal:{0} normal:{1} speedUp:{2}", seconds, seconds - length, length));
    return income * (seconds - length) + boosted * length;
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
    const int64_t away = SecondsSince(player.GetOffLineTime());
    if (away <= CommonDataUtility::GetInt(CommonDataID::OffLineMinTime)) return;
    Console::Info(Format("deltaOfflineSec:{0}", away));

    const BigInteger reward = OfflineReward(away);
    Console::Info(Format("additionAward{0}", reward));
    if (!player.NeedForceGame()) UIExtension::OpenUIForm(UIFormId::OffLineRewardForm, reward);
}

BigInteger EconomyManager::OfflineReward(int64_t secondsAway) const {
    BigInteger reward;
    for (const auto& [start, end, percent] : OfflineRevenue) {
        BigInteger earned =
            ProductionSpeed * (std::clamp<int64_t>(secondsAway, start, end) - start);
        if (start == 0) earned = EarnedSinceSpeedUp(ProductionSpeed).value_or(earned);
        reward += earned * percent / 100;
    }
    return reward;
}
