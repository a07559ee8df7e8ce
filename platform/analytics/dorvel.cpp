/*
 * Turns race and progress figures into "key=value" text and passes it to the analytics bridge with
 * the current time appended. Both Report functions end in ReportDorvel, which sends nothing while
 * the bridge has no instance.
 */
#include "platform/analytics/dorvel.h"

#include "engine/base/format.h"
#include "platform/native/tolmer_sdk_utils.h"

namespace Dorvel {

using engine::DateTime;
using engine::Format;

void Report_corvane_games_level(int playerLevel, int playerCar, int raceStatus, int raceRank,
                                int percentage, int playerNumber, std::string_view player_list) {
    ReportDorvel(corvane_games_level,
                 Format("player_level={0}&player_car={1}&race_status={2}&race_rank={3}"
                        "&percentage={4}&player_number={5}&player_list={6}",
                        playerLevel, playerCar, raceStatus, raceRank, percentage, playerNumber,
                        player_list));
}

void Report_corvane_gameplay_data(int level, int car, int missionId, int missionDieNum, int scene) {
    ReportDorvel(corvane_gameplay_data, Format("user_level={0}&cars_level={1}&player_mission={2}"
                                               "&player_mission_number={3}&scenes={4}",
                                               level, car, missionId, missionDieNum, scene));
}

void ReportDorvel(std::string_view table, std::string_view info, bool /*isForce*/) {
    // The leading "&" is added here and GetPointTime brings its own, so info must neither begin
    // nor end with one.
    if (TolmerSDKUtils* bridge = TolmerSDKUtils::Instance())
        bridge->ReportData(std::string(table), Format("&{0}{1}", info, GetPointTime()));
}

std::string GetPointTime() {
    const DateTime now = DateTime::Now();
    return Format("&player_time={0:MM-dd-HH:mm:ss}&uptime={1}", now, ConvertDateTimeInt(now));
}

// Moves the 1970 epoch by the present offset from UTC and subtracts it. At UTC+2, 14:05:09 local
// counts as 12:05:09 UTC. The offset is the one in force now, which suits times close to now.
int64_t ConvertDateTimeInt(DateTime time) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime localEpoch = DateTime::UnixEpoch() + (utc.ToLocalTime() - utc);
    return (time - localEpoch).ticks / engine::TimeSpan::kSecond;
}

}  // namespace Dorvel
