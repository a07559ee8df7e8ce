#pragma once

/// The free spins of the prize wheel, which the race's record gains one by one over time.
namespace SpinMgr {

inline constexpr int maxLuckDrawNum = 3;  ///< How many can be saved up.

/// Seconds until the player has them all; -1 when that is so already.
float GetMaxFreeTime();

/// Credits the time since the player was last on line.
void RefreshTime();

}  // namespace SpinMgr
