/*
 * Compares the stored save with one loaded table and words the first gap found as a sentence.
 * Lacking picks the check by table name; each check reads its records afresh through Stored and
 * returns at the first miss, so further gaps show only once that one is closed. The tables that a
 * check looks at must be loaded before the call, and the level check needs the car table too.
 */
#include "game/data/player/save_needs.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/host/preferences.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/prefs_utility.h"
#include "game/data/player/salvage.h"
#include "game/data/tables/rows.h"

namespace SaveNeeds {
namespace {

using engine::Format;

constexpr std::string_view kLacks = "The data table '{0}' lacks {1}, which the save holds {2}.";

/// The record under the key as the data modules read it, without the mends that they then make.
/// Asking for the text would set aside a value of another kind, which reads as none.
template <class Record>
Record Stored(std::string_view key) {
    const engine::PreferenceValues& all = engine::Preferences::All();
    const auto found = all.find(key);
    const auto* text = found == all.end() ? nullptr : std::get_if<std::string>(&found->second);
    // A missing key or a value of another kind becomes an empty text, which leaves the record at
    // its defaults. Finish is not called, so damage met here is neither reported nor set aside.
    return Salvage(key, text ? *text : "").Read<Record>();
}

PlayerData Player() { return Stored<PlayerData>(PrefsUtility::Key_Player); }
ParkingData Board() { return Stored<ParkingData>(PrefsUtility::Key_Parking); }

std::string Cars() {
    const auto cars = TableOf<Car_car>();
    // Level 0 or -3 passes whatever the table holds; level 12 is a gap if the table has no row 12.
    const auto lacks = [&](int level) { return level >= 1 && !cars.Contains(level); };
    const auto say = [](int level, std::string_view as) {
        return Format(kLacks, Car_car::DataTableName, Format("car {0}", level), as);
    };
    const ParkingData board = Board();
    for (const CarData& car : board.carDatas)
        if (lacks(car.level)) return say(car.level, "for a parked car");
    for (const BoxData& box : board.boxDatas)
        if (lacks(box.level)) return say(box.level, "for a box on the board");
    const auto waiting = Stored<WaitingBoxData>(PrefsUtility::Key_Waiting_Boxes);
    for (const BoxData& box : waiting.boxDatas)
        if (lacks(box.level)) return say(box.level, "for a box that waits for room on the board");
    // With nothing stored, all three levels are the default 1, so even a new player needs car 1 in
    // the table.
    const PlayerData player = Player();
    // The list takes its element type from the first pair, which is why that one alone is spelled
    // out.
    for (const auto& [level, as] : {std::pair{player.maxcar, "as the highest car"},
                                    {player.selectCar, "as the car chosen to race"},
                                    {player.buyCar, "as the car that the quick-buy button offers"}})
        if (lacks(level)) return say(level, as);
    return {};
}

std::string Levels() {
    const auto levels = TableOf<Level_level>();
    const int stored = Player().lvl;
    if (stored >= 1 && !levels.Contains(stored))
        return Format(kLacks, Level_level::DataTableName, Format("level {0}", stored),
                      "as the player's level");
    // The level that the player is given back, whose spaces the board is restored to.
    const int level = std::clamp(stored, 1, levels.Max()->Id);
    // The row exists for a stored level of 1 or more, as the check above has returned otherwise.
    // The clamp thus only matters below that: a stored 0 is judged by the spaces of level 1.
    const int spaces = levels[level]->Parking;
    const ParkingData board = Board();
    const auto beyond = [&](std::string_view piece, int index) {
        return Format(
            "The data table '{0}' gives the player's level {1} only {2} parking spaces, and the "
            "save holds {3} on space {4}.",
            Level_level::DataTableName, level, spaces, piece, index);
    };
    // A piece of a car that the car table lacks is lost before it is given a space.
    const auto cars = TableOf<Car_car>();
    // Spaces count from 0, so with 4 of them index 3 fits and index 4 is beyond. A negative index
    // is never beyond.
    for (const CarData& car : board.carDatas)
        if (car.index >= spaces && cars.Contains(car.level)) return beyond("a car", car.index);
    for (const BoxData& box : board.boxDatas)
        if (box.index >= spaces && cars.Contains(box.level)) return beyond("a box", box.index);
    return {};
}

std::string Upgrades() {
    const auto entries = Stored<PlayerAddtionData>(PrefsUtility::Key_Addtion).m_AddtionData;
    const struct {
        AddtionType type;
        int none;
        std::string_view name;
    } upgrades[] = {
        {AddtionType::ProductionUp, PlayerAssetsDataModule::kNoProductionUp,
         "the production upgrade"},
        {AddtionType::CarSale, PlayerAssetsDataModule::kNoCarSale, "the car price upgrade"}};
    for (const auto& [type, none, name] : upgrades) {
        // The last entry of the type counts, as it does when the upgrades are restored.
        const auto last =
            std::ranges::find(entries.rbegin(), entries.rend(), type, &AddtionData::type);
        // No entry means that the upgrade was not bought, so the table owes nothing for it.
        if (last == entries.rend()) continue;
        const int level = last->level;
        // A level up to `none` stands for no upgrade. Above it, the table has the step only if
        // StepUpTo gives the very same level back; any other answer means that the restored
        // upgrade would differ from the stored one.
        if (level > none && PlayerAssetsDataModule::StepUpTo(level, none) != level)
            return Format(kLacks, Addtion_addtion::DataTableName,
                          Format("step {0} of {1}", level, name), "as bought");
    }
    return {};
}

}  // namespace

std::string Lacking(std::string_view tableName) {
    if (tableName == Car_car::DataTableName) return Cars();
    if (tableName == Level_level::DataTableName) return Levels();
    // For a table not named here the result is empty, as the save asks nothing of it.
    if (tableName == Addtion_addtion::DataTableName) return Upgrades();
    return {};
}

}  // namespace SaveNeeds
