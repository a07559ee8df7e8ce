/*
 * Gives the text tables' names as compile-time constants. TableMgr compares some of them with the
 * name of a table it has just loaded, to decide which records to build at once. Loaded tables are
 * kept under their names as well, so a changed text must also match the resource and every place
 * that looks the table up.
 */
#pragma once

#include <string_view>

namespace Game {

/// The names of the race's text tables, which TableMgr inherits.
struct TableNames {
    static constexpr std::string_view cfg_CarTableName = "car";
    static constexpr std::string_view cfg_SoundTableName = "sound";
    static constexpr std::string_view cfg_ConfTableName = "conf";
    // Endless, road, grid, gridgroup, gridres and sceneobj are the names that DoPreLoadTable acts
    // on.
    static constexpr std::string_view cfg_EndlessTableName = "endless";
    static constexpr std::string_view cfg_RoadTableName = "road";
    static constexpr std::string_view cfg_GridTableName = "grid";
    static constexpr std::string_view cfg_GridGroupTableName = "gridgroup";
    static constexpr std::string_view cfg_GridResTableName = "gridres";
    static constexpr std::string_view cfg_SceneColorTableName = "scenecolor";
    // Names are compared letter by letter, and capitals count: a search for "roadmodel" does not
    // find this table.
    static constexpr std::string_view cfg_RoadModelTableName = "RoadModel";
    static constexpr std::string_view cfg_TranslationTableName = "translation";
    static constexpr std::string_view cfg_ItemTableName = "item";
    // The text is what finds the table, and it need not resemble the constant's name.
    static constexpr std::string_view cfg_TaskTableName = "missions";
    static constexpr std::string_view cfg_BoostPriceTableName = "BoostPrice";
    static constexpr std::string_view cfg_daysloginTableName = "daysLogin";
    static constexpr std::string_view cfg_prizeTableName = "prize";
    static constexpr std::string_view cfg_adCarsTableName = "ADCars";
    static constexpr std::string_view cfg_FreeCarsTableName = "FreeCars";
    static constexpr std::string_view cfg_FreeBonusTableName = "FreeBonus";
    static constexpr std::string_view cfg_FreeCarsLevelUpTableName = "FreeCarsLevelUp";
    static constexpr std::string_view cfg_OfflineRewardTableName = "offlinereward";
    static constexpr std::string_view cfg_EffectTableName = "Effect";
    static constexpr std::string_view cfg_HintTableName = "hint";
    static constexpr std::string_view cfg_UserLevelDataTableName = "UserLevelData";
    static constexpr std::string_view cfg_WeatherTableName = "weather";
    static constexpr std::string_view cfg_SceneObjTableName = "sceneobj";
};

}  // namespace Game
