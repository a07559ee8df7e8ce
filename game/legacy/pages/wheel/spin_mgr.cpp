/*
 * Works out free spins from three values in the player record: SpinRewardNum, the spins held;
 * SpinFreeTime, the seconds to the next one; and LastOffLineTime. RefreshTime only reads
 * LastOffLineTime, so calling it again with that unchanged can count the same time twice.
 */
#include "game/legacy/pages/wheel/spin_mgr.h"

#include <algorithm>
#include <cmath>

#include "game/data/events/event_manager.h"
#include "game/data/game_define.h"
#include "game/data/player/player_data_zelk.h"

using namespace engine;

namespace SpinMgr {
namespace {
constexpr double kInterval = GameDefine::SPIN_MaxIntervalTimes;
}

float GetMaxFreeTime() {
    const PlayerData_zelk& player = *Global::gPlayerData;
    const int missing = maxLuckDrawNum - player.SpinRewardNum;
    // The next spin needs SpinFreeTime, and each further one a whole interval.
    return missing <= 0 ? -1 : static_cast<float>(player.SpinFreeTime + (missing - 1) * kInterval);
}

void RefreshTime() {
    PlayerData_zelk& player = *Global::gPlayerData;
    const int missing = maxLuckDrawNum - player.SpinRewardNum;
    if (missing <= 0) return;

    const int64_t away = (DateTime::Now() - player.LastOffLineTime).ticks / TimeSpan::kSecond;
    const double overdue = static_cast<double>(away) - player.SpinFreeTime;
    if (overdue < 0) {
        // If the clock was set back, away can be negative; the limit keeps the wait to one
        // interval at most.
        player.SpinFreeTime = static_cast<float>(std::min(kInterval, -overdue));
    } else if (const int gained = 1 + static_cast<int>(overdue / kInterval); gained < missing) {
        // With an interval of 100, a wait of 30 and 150 seconds away, overdue is 120: spins came
        // at 30 and 130, so gained is 2 and the new wait is 100 - 20 = 80.
        player.SpinRewardNum += gained;
        player.SpinFreeTime = static_cast<float>(kInterval - std::fmod(overdue, kInterval));
    } else {
        player.SpinRewardNum = maxLuckDrawNum;
        player.SpinFreeTime = 0;
    }
    EventManager::Trigger(EventEnum::RefreshSpinRedPoint);
}

}  // namespace SpinMgr
