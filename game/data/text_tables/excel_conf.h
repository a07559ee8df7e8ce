/*
 * Pairs the keys of the "conf" table with helpers that fetch a value as text, float or int. The
 * numeric helpers go through the text one, which asks TableMgr for the key's record. That record
 * is built at the key's first use and kept, so the table has to be loaded before then: a record
 * built from an absent table is kept just the same.
 */
#pragma once

#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/util.h"

/// The keys of the race's "conf" table, and their values. A key that the table lacks reads as its
/// first entry.
namespace Excel_Conf {

inline constexpr std::string_view open_timeItem_level = "open_timeItem_level";
inline constexpr std::string_view open_spin_level = "open_spin_level";
inline constexpr std::string_view open_member_level = "open_member_level";
inline constexpr std::string_view open_airDrop_level = "open_airDrop_level";
inline constexpr std::string_view end_video_num = "end_video_num";
inline constexpr std::string_view money_move_interval_time = "money_move_interval_time";
inline constexpr std::string_view money_move_time = "money_move_time";
inline constexpr std::string_view money_delay_time = "money_delay_time";
inline constexpr std::string_view trash_delay_time = "trash_delay_time";
inline constexpr std::string_view trash_scale_time = "trash_scale_time";
inline constexpr std::string_view daibi_recycle = "daibi_recycle";
inline constexpr std::string_view sceneobj_CoinParam = "sceneobj_CoinParam";
inline constexpr std::string_view max_speed = "max_speed";
inline constexpr std::string_view min_speed = "min_speed";
inline constexpr std::string_view speed_increase = "speed_increase";
inline constexpr std::string_view speed_descend = "speed_descend";
inline constexpr std::string_view trends_scope = "trends_scope";
inline constexpr std::string_view endlessNums = "endlessNums";
inline constexpr std::string_view endlessOpen = "endlessOpen";
inline constexpr std::string_view endlessTichetPrice = "endlessTichetPrice";
inline constexpr std::string_view signNums = "signNums";

// The reference points into a record that TableMgr keeps in a map, so it stays good while other
// keys are looked up.
inline const std::string& GetConfigStringValue(std::string_view key) {
    return Game::TableMgr::GetInstance().GetConfDesc(key).Value;
}
// What is kept is the text; the conversion runs again at each call.
inline float GetConfigFloatValue(std::string_view key) {
    return Util::Str2Float(GetConfigStringValue(key));
}
inline int GetConfigIntValue(std::string_view key) {
    return Util::Str2Int(GetConfigStringValue(key));
}

}  // namespace Excel_Conf
