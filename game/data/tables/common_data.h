#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The garage's tuning values: the rows of Commondata_CommonData. Times are seconds. A shop
/// position counts down from the highest car, which is 1.
enum class CommonDataID {
    DefGold = 1,      ///< Of a new player.
    GoldInterval,     ///< Between two payouts of a parked car.
    AirdropInterval,  ///< Between two air drops.
    AirdropDuration,  ///< How long one stays.
    CarSellProportion,
    GiveCarInterval,  ///< Between two gift boxes.
    PackageOpenTime,  ///< Until a gift box opens by itself.
    OffLineMinTime,   ///< An offline reward needs more time away than this.
    OffLineMaxTime,
    SpeenUpBase,  ///< What a speed-up multiplies the income by.
    SpeedUpTime,  ///< Of speed-up for one video.
    TurntableDiamond,
    TurntableIncrement,
    IncrementADCoolingtime,
    ADCarLevel,  ///< The shop position that is offered for a video.
    ADCarCollingtime,
    CannotBuyCarLevel,   ///< The shop positions that are not for sale.
    CarByDiamondLevel,   ///< The shop positions that are sold for diamonds.
    GiveCarLevel,        ///< The shop positions that a gift box draws from.
    AirdropCarLevel,     ///< How far below the highest car an air drop's cars are.
    CarByGoldIncrement,  ///< What each purchase multiplies a car's price by.
    Diamond2GoldLevel,
    SignADMultiple,
    RecommendInterval,         ///< How far below the highest car the recommended one may be.
    FreeUpdateCarCD,           ///< Between two offers of a free upgrade.
    FreeUpdateCarLevelDValue,  ///< How far below the highest car the upgraded one is.
    FreeUpdateDiamondPrice,
    FreeUpdateCarLevel,  ///< The highest car from which free upgrades are offered.
    RecommendWeight,     ///< One for each of RecommendInterval.
};

/// Every call reads the table. An id without a row throws std::out_of_range, and a text that is no
/// such number std::invalid_argument.
namespace CommonDataUtility {

const std::string& Get(CommonDataID id);
int GetInt(CommonDataID id);
float GetFloat(CommonDataID id);

/// "3|5|8".
std::vector<int> StringSplit2Int(std::string_view str);

std::vector<int> GetCannotBuyCarLevel();
std::vector<int> GetCarByDiamondLevel();
std::vector<int> GetGiveCarLevel();
std::vector<int> RecommendInterval();
std::vector<int> GetRecommendWeight();

}  // namespace CommonDataUtility
