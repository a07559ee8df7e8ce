#include "game/garage/economy_manager.h"

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "game/data/events/event_manager.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_master.h"
#include "platform/ads/ad.h"

using Bastrel::Log;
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

static_assert(std::end(OfflineRevenue)[-1].end == PrefsUtility::kMostSecondsAway);

int64_t WholeSeconds(engine::TimeSpan span) { return span.ticks / engine::TimeSpan::kSecond; }

BigInteger Scaled(const BigInteger& gold, float factor) {
    return gold * static_cast<int>(factor * 100) / 100;
}

/// Of the `seconds` away from `left`, those that the recorded speed-up covers.
int64_t SpedUpSeconds(DateTime left, int64_t seconds) {
    DateTime begin;
    int length = 0;
    if (seconds <= 0 || !PrefsUtility::GetSpeedUpTime(begin, length)) return 0;
    // Only the seconds of the speed-up that fall within the time away count: one begun long before
    // the player left pays no more than the time away, and one that ended before it pays nothing.
    const DateTime end = std::min(left + engine::TimeSpan{seconds * engine::TimeSpan::kSecond},
                                  begin + engine::TimeSpan{length * engine::TimeSpan::kSecond});
    return std::clamp<int64_t>(WholeSeconds(end - std::max(left, begin)), 0, seconds);
}

/// The time away on offer, with the `seconds` from `left` on after it. They count as one absence,
/// whose first hour pays more, up to a day.
PrefsUtility::OfferedTimeAway WithTimeAway(PrefsUtility::OfferedTimeAway away, DateTime left,
                                           int64_t seconds) {
    const int64_t firstHour = std::clamp<int64_t>(kHour - away.seconds, 0, seconds);
    away.spedUp += static_cast<int>(SpedUpSeconds(left, firstHour));
    away.seconds =
        static_cast<int>(std::min<int64_t>(away.seconds + seconds, PrefsUtility::kMostSecondsAway));
    return away;
}

/// Where the time away that is not yet had begins: when the player left, or the end of the time
/// already counted, if later. Time already played or paid for is not away, though the clock went
/// back and forward again.
DateTime UncountedSince() {
    DateTime left = PlayerDataModule::Get().GetOffLineTime();
    if (const auto counted = PrefsUtility::GetCountedTime()) left = std::max(left, *counted);
    return left;
}

/// Adds the time away from `left` to `now` to the reward on offer, and counts it as had, when a
/// reward is on offer or the absence is longer than the least that pays. What is on offer then.
/// A reward that was offered and not taken, before a quit or while the game was away, is still the
/// player's, with the time away since. It is kept in the save until it is taken, and the time that
/// it pays for counts as had, so that no clock and no restart pays it twice.
std::optional<PrefsUtility::OfferedTimeAway> TakeUpTimeAway(DateTime left, DateTime now) {
    const int64_t since = WholeSeconds(now - left);
    const auto offered = PrefsUtility::GetOfferedTimeAway();
    if (!offered && since <= CommonDataUtility::GetInt(CommonDataID::OffLineMinTime))
        return std::nullopt;
    const auto away = WithTimeAway(offered.value_or(PrefsUtility::OfferedTimeAway{}), left,
                                   std::max<int64_t>(since, 0));
    PrefsUtility::SetOfferedTimeAway(away);
    // Up to the whole seconds paid for: the part of a second left over is paid with the next.
    if (since > 0) PrefsUtility::AddCountedTime(left.AddSeconds(static_cast<double>(since)));
    return away;
}

void WarnWithheld(DateTime counted, DateTime now) {
    const auto local = [](DateTime moment) {
        return moment.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
    };
    Log::Warning(
        "No time away is paid until {0}: the time up to then was already played or paid for, and "
        "the clock reads {1}.",
        local(counted), local(now));
}

}  // namespace

ENGINE_TYPE(EconomyManager, engine::Component);

void EconomyManager::InitEconomy() {
    GoldInterval = CommonDataUtility::GetInt(CommonDataID::GoldInterval) * 1000;
    // The time away before this start is taken up now, in the frame the timer begins to count the
    // time played, and offered once the board is up. A pause or a quit on the loading screen notes
    // a new time that the player left, and the earlier absence would be lost with it.
    TakeUpTimeAway(UncountedSince(), DateTime::UtcNow());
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
    const DateTime now = DateTime::UtcNow();
    const DateTime left = UncountedSince();
    if (WholeSeconds(now - left) < 0) WarnWithheld(left, now);
    const auto away = TakeUpTimeAway(left, now);
    if (!away) return;
    Console::Info(Format("deltaOfflineSec:{0}", away->seconds));
    if (away->spedUp > 0)
        Console::Info(Format("SpeedUp:toatal:{0} normal:{1} speedUp:{2}",
                             std::min(away->seconds, kHour),
                             std::min(away->seconds, kHour) - away->spedUp, away->spedUp));

    const BigInteger reward = OfflineReward(*away);
    Console::Info(Format("additionAward{0}", reward));
    if (PlayerDataModule::Get().NeedForceGame()) return;
    // One form shows the whole reward: one still on screen shows it grown, and one on its way
    // shows what is on offer when it opens.
    if (UIExtension::HasUIForm(UIFormId::OffLineRewardForm))
        EventManager::Trigger(EventEnum::RefreshLineReward, reward);
    else if (!UIExtension::IsUIFormLoading(UIFormId::OffLineRewardForm))
        UIExtension::OpenUIForm(UIFormId::OffLineRewardForm, reward);
}

std::optional<BigInteger> EconomyManager::OfferedOffLineReward() const {
    const auto offered = PrefsUtility::GetOfferedTimeAway();
    if (!offered) return std::nullopt;
    return OfflineReward(*offered);
}

std::optional<BigInteger> EconomyManager::TakeOffLineReward() {
    auto reward = OfferedOffLineReward();
    PrefsUtility::ClearOfferedTimeAway();
    // The seconds that the form was shown were played.
    PrefsUtility::SetOffLineTime();
    return reward;
}

BigInteger EconomyManager::OfflineReward(PrefsUtility::OfferedTimeAway away) const {
    const BigInteger boosted =
        Scaled(ProductionSpeed, CommonDataUtility::GetFloat(CommonDataID::SpeenUpBase));
    BigInteger reward;
    for (const auto& [start, end, percent] : OfflineRevenue) {
        const int seconds = std::clamp(away.seconds, start, end) - start;
        // Only the seconds that a speed-up covered are boosted, not the whole first hour.
        const int spedUp = start == 0 ? std::min(away.spedUp, seconds) : 0;
        reward += (ProductionSpeed * (seconds - spedUp) + boosted * spedUp) * percent / 100;
    }
    return reward;
}
