/*
 * Writes a described garage into the preferences as the JSON records and guide state that the game
 * keeps there.
 */
#include "tools/drive/saved_garage.h"

#include "framework/core/utility/json.h"
#include "game/data/player/prefs_utility.h"
#include "game/data/player/records.h"

namespace drive {

void SavedGarage::Store() const {
    const auto& json = Bastrel::VandorJsonHandler::Default;
    ParkingData board;
    // Empty spaces are left out and each car carries its own index, so cars {3, 0, 5} become level
    // 3 on space 0 and level 5 on space 2.
    for (int index = 0; index < std::ssize(cars); ++index)
        if (cars[index] > 0) board.carDatas.push_back({cars[index], index});
    PrefsUtility::SetCarParkingData(json.ToJson(board));
    PrefsUtility::SetPlayData(
        json.ToJson(PlayerData{.lvl = level, .maxcar = maxCar, .gameLevel = mapLevel}));
    PrefsUtility::SetCurrencyData(json.ToJson(
        PlayerCurrencyData{{{CurrencyType::Gold, gold}, {CurrencyType::Diamond, "1"}}}));
    PrefsUtility::SetGuideState(static_cast<int>(guide));
}

}  // namespace drive
