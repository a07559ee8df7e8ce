#pragma once

#include <string>
#include <vector>

#include "game/garage/guide_manager.h"

namespace drive {

/// What the player had when the game was last closed.
struct SavedGarage {
    std::vector<int> cars;  ///< The level on each space, 0 for none.
    int level = 12;         ///< So high that a few merges do not raise it.
    int maxCar = 31;        ///< Likewise.
    std::string gold = "0";
    GuideState guide = GuideState::None;
    int mapLevel = 1;

    /// Puts it in the preferences. Call it before the game has loaded its tables.
    void Store() const;
};

}  // namespace drive
