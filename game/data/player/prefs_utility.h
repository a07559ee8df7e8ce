#pragma once

#include "game/data/player/records.h"

/// The keys of the player's progress. Nothing is cached here. A number or a date that cannot be
/// right is mended as it is read (see Salvage).
namespace PrefsUtility {

// The JSON texts of the data modules; empty for a new player.

inline constexpr std::string_view Key_Player = "player_local_data";
inline constexpr std::string_view Key_Assets = "player_assets_local_data";
inline constexpr std::string_view Key_Parking = "player_car_parking_data";
inline constexpr std::string_view Key_Currency = "player_currency_data";
inline constexpr std::string_view Key_Addtion = "player_addtion_data";
inline constexpr std::string_view Key_Waiting_Boxes = "player_waiting_boxes";

std::string GetPlayData();
void SetPlayData(std::string_view json);
std::string GetPlayAssetData();
void SetPlayAssetData(std::string_view json);
std::string GetCarParkingData();
void SetCarParkingData(std::string_view json);
std::string GetCurrencyData();
void SetCurrencyData(std::string_view json);
std::string GetAddtionData();
void SetAddtionData(std::string_view json);
std::string GetWaitingBoxes();
void SetWaitingBoxes(std::string_view json);

// Counters. A setter without a value adds 1.

inline constexpr std::string_view Key_Current_Track = "player_mission";
inline constexpr std::string_view Key_Current_Track_Die = "player_mission_number";
inline constexpr std::string_view Key_Win_Times = "player_win_times";

/// Purchases of one car level. Gold pays for a few hundred at most, as each raises the price by 7 %
/// or more; the free upgrade adds one every five minutes. So a count above this, a year of free
/// upgrades day and night, is damage. Counting stops there.
inline constexpr int kMostCarBuys = 100'000;

int GetCarBuyTimes(int level);
void SetCarBuyTimes(int level);
int GetLaunchCount();
void SetLaunchCount();
int GetGuideState();
void SetGuideState(int state);
int GetCurrentTrackId();
void SetCurrentTrackId(int id);
int GetCurrentTrackDieTimes();
void SetCurrentTrackDieTimes(int dieTimes);

/// Wins in a row, or losses in a row when negative.
int GetWinNum();
void SetWinNum(bool ifWin);

// Times. Each is stored as the device's clock read it when it was written, with its zone's offset
// from universal time then under the key with "_offset" after it, and is read as universal time.

inline constexpr std::string_view Key_SpeedUp_Time = "player_speedUp_time";
inline constexpr std::string_view Key_SpeedUp_Span = "player_speedUp_span";
inline constexpr std::string_view Key_Login_FirstTime = "login_firstTime";
inline constexpr std::string_view Key_Login_LastTime = "login_lastTime";
inline constexpr std::string_view Key_Login_Check_Result = "login_result";

/// When the player last left; now when that is not known.
engine::DateTime GetOffLineTime();
/// Notes now as the time the player left, and counts the time up to it (see AddCountedTime).
void SetOffLineTime();
/// The latest moment up to which the player has had the time: played through it, or been paid for
/// it while away. Nothing before it is time away, whatever the clock says later.
std::optional<engine::DateTime> GetCountedTime();
/// Counts the time up to `moment`. The counted time only moves forward.
void AddCountedTime(engine::DateTime moment);

/// Time away beyond a day pays nothing more.
inline constexpr int kMostSecondsAway = 24 * 3600;

/// Time away that a reward was offered for and that is not yet taken.
struct OfferedTimeAway {
    int seconds = 0;
    int spedUp = 0;  ///< Of the seconds in its first hour, those that a speed-up covered.
};
/// Nothing when no reward waits.
std::optional<OfferedTimeAway> GetOfferedTimeAway();
void SetOfferedTimeAway(OfferedTimeAway away);
/// The reward is taken.
void ClearOfferedTimeAway();

/// Starts a speed-up of that many seconds now, or lengthens the recorded one, even if it is over.
void SetBeginSpeedUp(int timeSpan);
/// False, with zeros, when none is recorded.
bool GetSpeedUpTime(engine::DateTime& beginTime, int& spanTime);
/// Moves the start of the recorded one; its length stays.
void SetSpeedUpStart(engine::DateTime beginTime);
void SetStopSpeedUp();

// The daily tasks.

inline constexpr std::string_view Key_Daily_Count = "daily_count";
inline constexpr std::string_view Key_Daily_Start = "daily_start";
inline constexpr std::string_view Key_Daily_Play_Count = "daily_play";
inline constexpr std::string_view Key_Daily_Win_Count = "daily_win";
inline constexpr std::string_view Key_Daily_Combine = "daily_combine";
inline constexpr std::string_view Key_Daily_Total = "daily_total";
inline constexpr std::string_view Key_Daily_Play_Finish = "daily_play_finish";
inline constexpr std::string_view Key_Daily_Win_Finish = "daily_win_finish";
inline constexpr std::string_view Key_Daily_Combine_Finish = "daily_combine_finish";
inline constexpr std::string_view Key_Daily_Total_Finish = "daily_total_finish";

/// The first call starts the first day.
DailyTaskInfo GetDailyTaskInfo();
/// Begins that day, with nothing done and nothing claimed.
void ResetDailyTask(int dailyCount);
void SetDailyPlayGame();
void SetDailyWinGame();
void SetDailyCombineCar();
void SetDailyTotalCount(int total);
void SetDailyPlayGameFinish();
void SetDailyWinGameFinish();
void SetDailyCombineFinish();
void SetDailyTotalFinish();

}  // namespace PrefsUtility
