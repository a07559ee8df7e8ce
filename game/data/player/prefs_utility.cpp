#include "game/data/player/prefs_utility.h"

#include "engine/host/preferences.h"
#include "framework/core/log.h"
#include "game/data/player/salvage.h"
#include "game/data/timers/time_utility.h"

using Bastrel::Log;
using engine::DateTime;
using engine::Preferences;

namespace PrefsUtility {
namespace {

constexpr std::string_view kLaunchCount = "player_launch_count";
constexpr std::string_view kOfflineTime = "player_offline_time";
constexpr std::string_view kCountedTime = "player_counted_time";
constexpr std::string_view kOfferedSeconds = "player_offline_offered";
constexpr std::string_view kOfferedSpedUp = "player_offline_offered_speedUp";
constexpr std::string_view kGuideState = "guide_state";
constexpr std::string_view kStampPattern = "yyyy:MM:dd HH:mm:ss.fff";
constexpr int kGuideFinished = 5;

/// Far above what play can reach, and far enough below the limit of an int to add to.
constexpr int kLargestCount = 1'000'000'000;

std::string CarBuyKey(int level) { return engine::Format("car_buy_times_{0}", level); }

int GetWithin(std::string_view key, int lowest, int highest) {
    const int stored = Preferences::GetInt(key);
    const int value = std::clamp(stored, lowest, highest);
    if (value != stored) {
        Preferences::KeepDamaged(key, int64_t{stored});
        Preferences::SetInt(key, value);
    }
    return value;
}

int GetCount(std::string_view key, int highest = kLargestCount) {
    return GetWithin(key, 0, highest);
}

/// Counting stops at `highest`.
void Increment(std::string_view key, int highest = kLargestCount) {
    Preferences::SetInt(key, std::min(GetCount(key, highest) + 1, highest));
}

std::string OffsetKey(std::string_view key) { return std::string(key) + "_offset"; }

/// Of an offset from universal time, which is far within the range of an int.
int Seconds(engine::TimeSpan offset) {
    return static_cast<int>(offset.ticks / engine::TimeSpan::kSecond);
}

/// The universal time of a stored time; nothing when none is stored. A text that is no date is set
/// aside. A time is stored as the device's clock read it, with the offset of its zone from
/// universal time then beside it (see SetDate). A time stored without one, by an older game, is
/// read in the zone of now, as it always was, and that offset is kept beside it from then on, so
/// that the next zone reads it as the same moment.
std::optional<DateTime> GetDate(std::string_view key, std::string_view pattern) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return std::nullopt;
    const auto local = TimeUtility::StringToDatetime(text, pattern);
    if (!local) {
        Salvage::Report(key, text);
        Preferences::SetString(key, "");
        return std::nullopt;
    }
    const std::string offsetKey = OffsetKey(key);
    if (Preferences::Has(offsetKey)) {
        // A host may be set to any zone that its rules can say, up to 24:59:59 either way.
        constexpr int kFurthestZone = 25 * 3600 - 1;
        const int offset = Preferences::GetInt(offsetKey, kFurthestZone + 1);
        if (offset >= -kFurthestZone && offset <= kFurthestZone)
            return *local - engine::TimeSpan{offset * engine::TimeSpan::kSecond};
        // A text is set aside as it is read; a number out of range here.
        if (Preferences::Has(offsetKey)) Preferences::KeepDamaged(offsetKey, int64_t{offset});
    }
    const DateTime moment = local->ToUniversalTime();
    Preferences::SetInt(offsetKey, Seconds(*local - moment));
    return moment;
}

/// Stores the universal time `moment` as the device's clock reads it, in `pattern`, so that the
/// text reads as it always has, and the offset of the clock's zone then, in seconds east of
/// universal time, under the key with "_offset" after it. So a span between a stored time and now
/// is the same in any zone, and across a change of summer time.
void SetDate(std::string_view key, std::string_view pattern, DateTime moment) {
    const engine::TimeSpan offset = moment.UtcOffset();
    Preferences::SetString(key, (moment + offset).ToString(pattern));
    Preferences::SetInt(OffsetKey(key), Seconds(offset));
}

}  // namespace

std::string GetPlayData() { return Preferences::GetString(Key_Player); }
void SetPlayData(std::string_view json) { Preferences::SetString(Key_Player, json); }
std::string GetPlayAssetData() { return Preferences::GetString(Key_Assets); }
void SetPlayAssetData(std::string_view json) { Preferences::SetString(Key_Assets, json); }
std::string GetCarParkingData() { return Preferences::GetString(Key_Parking); }
void SetCarParkingData(std::string_view json) { Preferences::SetString(Key_Parking, json); }
std::string GetCurrencyData() { return Preferences::GetString(Key_Currency); }
void SetCurrencyData(std::string_view json) { Preferences::SetString(Key_Currency, json); }
std::string GetAddtionData() { return Preferences::GetString(Key_Addtion); }
void SetAddtionData(std::string_view json) { Preferences::SetString(Key_Addtion, json); }
std::string GetWaitingBoxes() { return Preferences::GetString(Key_Waiting_Boxes); }
void SetWaitingBoxes(std::string_view json) { Preferences::SetString(Key_Waiting_Boxes, json); }

int GetCarBuyTimes(int level) { return GetCount(CarBuyKey(level), kMostCarBuys); }
void SetCarBuyTimes(int level) { Increment(CarBuyKey(level), kMostCarBuys); }
int GetLaunchCount() { return GetCount(kLaunchCount); }
void SetLaunchCount() { Increment(kLaunchCount); }
int GetGuideState() { return GetWithin(kGuideState, 0, kGuideFinished); }
void SetGuideState(int state) { Preferences::SetInt(kGuideState, state); }
int GetCurrentTrackId() { return GetCount(Key_Current_Track); }
void SetCurrentTrackId(int id) { Preferences::SetInt(Key_Current_Track, id); }
int GetCurrentTrackDieTimes() { return GetCount(Key_Current_Track_Die); }
void SetCurrentTrackDieTimes(int dieTimes) { Preferences::SetInt(Key_Current_Track_Die, dieTimes); }
int GetWinNum() { return GetWithin(Key_Win_Times, -kLargestCount, kLargestCount); }

void SetWinNum(bool ifWin) {
    const int streak = GetWinNum();
    Preferences::SetInt(Key_Win_Times, ifWin ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1);
}

DateTime GetOffLineTime() {
    return GetDate(kOfflineTime, kStampPattern).value_or(DateTime::UtcNow());
}

void SetOffLineTime() {
    const DateTime now = DateTime::UtcNow();
    SetDate(kOfflineTime, kStampPattern, now);
    AddCountedTime(now);
}

std::optional<DateTime> GetCountedTime() { return GetDate(kCountedTime, kStampPattern); }

void AddCountedTime(DateTime moment) {
    if (const auto counted = GetCountedTime(); counted && *counted >= moment) return;
    SetDate(kCountedTime, kStampPattern, moment);
}

std::optional<OfferedTimeAway> GetOfferedTimeAway() {
    if (!Preferences::Has(kOfferedSeconds)) return std::nullopt;
    OfferedTimeAway away{.seconds = GetCount(kOfferedSeconds, kMostSecondsAway)};
    away.spedUp = GetCount(kOfferedSpedUp, away.seconds);
    if (away.seconds == 0) return std::nullopt;
    return away;
}

void SetOfferedTimeAway(OfferedTimeAway away) {
    Preferences::SetInt(kOfferedSeconds, away.seconds);
    Preferences::SetInt(kOfferedSpedUp, away.spedUp);
}

void ClearOfferedTimeAway() {
    Preferences::Remove(kOfferedSeconds);
    Preferences::Remove(kOfferedSpedUp);
}

void SetBeginSpeedUp(int timeSpan) {
    DateTime start;
    int length = 0;
    if (GetSpeedUpTime(start, length)) {
        Log::Info("Append speed up :{0} & {1} & {2}", start.ToLocalTime(), timeSpan, length);
    } else {
        const DateTime now = DateTime::UtcNow();
        SetDate(Key_SpeedUp_Time, kStampPattern, now);
        Log::Info("Set speed up :{0} & {1}", now.ToLocalTime().ToString(kStampPattern), timeSpan);
    }
    Preferences::SetInt(Key_SpeedUp_Span, length + timeSpan);
}

bool GetSpeedUpTime(DateTime& beginTime, int& spanTime) {
    const auto start = GetDate(Key_SpeedUp_Time, kStampPattern);
    beginTime = start.value_or(DateTime());
    spanTime = start ? GetCount(Key_SpeedUp_Span) : 0;
    return start.has_value();
}

void SetSpeedUpStart(DateTime beginTime) { SetDate(Key_SpeedUp_Time, kStampPattern, beginTime); }

void SetStopSpeedUp() {
    Preferences::SetString(Key_SpeedUp_Time, "");
    Preferences::Remove(OffsetKey(Key_SpeedUp_Time));
    Preferences::SetInt(Key_SpeedUp_Span, 0);
}

DailyTaskInfo GetDailyTaskInfo() {
    auto start = GetDate(Key_Daily_Start, DateTime::kDefaultPattern);
    if (!start) {
        start = DateTime::UtcNow();
        SetDate(Key_Daily_Start, DateTime::kDefaultPattern, *start);
    }
    const auto isClaimed = [](std::string_view key) { return Preferences::GetInt(key) == 1; };
    return {.DailyCount = Preferences::GetInt(Key_Daily_Count),
            .DailyStart = *start,
            .DailyPlayCount = GetCount(Key_Daily_Play_Count),
            .DailyWinCount = GetCount(Key_Daily_Win_Count),
            .DailyCombineCount = GetCount(Key_Daily_Combine),
            .DailyTotalCount = GetCount(Key_Daily_Total),
            .IfPlayFinish = isClaimed(Key_Daily_Play_Finish),
            .IfWinFinish = isClaimed(Key_Daily_Win_Finish),
            .IfCombineFinish = isClaimed(Key_Daily_Combine_Finish),
            .IfTotalFinish = isClaimed(Key_Daily_Total_Finish)};
}

void ResetDailyTask(int dailyCount) {
    Preferences::SetInt(Key_Daily_Count, dailyCount);
    for (const auto key : {Key_Daily_Play_Count, Key_Daily_Win_Count, Key_Daily_Combine,
                           Key_Daily_Total, Key_Daily_Play_Finish, Key_Daily_Win_Finish,
                           Key_Daily_Combine_Finish, Key_Daily_Total_Finish})
        Preferences::SetInt(key, 0);
}

void SetDailyPlayGame() { Increment(Key_Daily_Play_Count); }
void SetDailyWinGame() { Increment(Key_Daily_Win_Count); }
void SetDailyCombineCar() { Increment(Key_Daily_Combine); }
void SetDailyTotalCount(int total) { Preferences::SetInt(Key_Daily_Total, total); }
void SetDailyPlayGameFinish() { Preferences::SetInt(Key_Daily_Play_Finish, 1); }
void SetDailyWinGameFinish() { Preferences::SetInt(Key_Daily_Win_Finish, 1); }
void SetDailyCombineFinish() { Preferences::SetInt(Key_Daily_Combine_Finish, 1); }
void SetDailyTotalFinish() { Preferences::SetInt(Key_Daily_Total_Finish, 1); }

}  // namespace PrefsUtility
