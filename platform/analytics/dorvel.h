#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

/// The game's analytics records: a table name and "&key=value" pairs. They leave through
/// TolmerSDKUtils, and are dropped before that is initialised.
namespace Dorvel {

inline constexpr std::string_view corvane_games_level = "corvane_games_level";
inline constexpr std::string_view corvane_gameplay_data = "corvane_gameplay_data";

/// The values of `raceStatus`.
enum RaceStatus { kRaceStarted = 1, kRaceWon, kRaceLost };
/// The values of `scene`.
enum GameplayScene { kBoardOpened, kLevelUp, kNewHighestCar };

void Report_corvane_games_level(int playerLevel, int playerCar, int raceStatus, int raceRank,
                                int percentage, int playerNumber, std::string_view player_list);
void Report_corvane_gameplay_data(int level, int car, int missionId, int missionDieNum, int scene);

/// Sends `info` with the time appended. `isForce` has no effect.
void ReportDorvel(std::string_view table, std::string_view info, bool isForce = false);

/// "&player_time=03-07-14:05:09&uptime=1709820309".
std::string GetPointTime();
/// From a local time to whole seconds since 1970 UTC.
int64_t ConvertDateTimeInt(engine::DateTime time);

}  // namespace Dorvel
