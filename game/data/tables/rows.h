#pragma once

// The rows of the binary tables. Their sources are content/tables/<row type>.rows.tsv, with a
// column for each field. Gold and experience are the digits of a big integer; a text id is a row of
// Language_languagetable.

#include "framework/resource/data_table_mod.h"
#include "game/data/tables/data_row_base.h"

/// A loaded table: `TableOf<Car_car>()[level]` is the row, or null.
template <class Row>
Bastrel::IDataTable<Row> TableOf() {
    return Bastrel::Mod::DataTable->Get<Row>();
}

/// Names a row type's table. Its ENGINE_TYPE line gives the order in which the fields are stored.
#define DATA_ROW(Row)                                       \
    static constexpr std::string_view DataTableName = #Row; \
    static void Describe(engine::TypeBuilder<Row>& type)

/// A car level, from 1.
struct Car_car final : DataRowBase {
    DATA_ROW(Car_car);

    int Name = 0;             ///< A text id.
    std::string Gold;         ///< Its price.
    int Diamond = 0;          ///< Its price.
    std::string Coin_supply;  ///< Gold for each payout while it is parked.
    int Exp_supply = 0;       ///< Experience for the merge that makes it.
    int Bonus_addtion = 0;
    int Diamond_bonus = 0;  ///< Offered when it is first reached.
    int Weight = 0;
    float Acceleration = 0;  ///< The ratings run from 0 to 1.
    float Speed = 0;
    float Control = 0;
    float Nitrogen = 0;
};

/// A player level, from 1.
struct Level_level final : DataRowBase {
    DATA_ROW(Level_level);

    std::string Exp;  ///< Needed to pass it.
    int Parking = 0;  ///< The number of spaces.
    std::string Gold_bonus;
    int Diamond_bonus = 0;
};

/// A step of an upgrade: production from 1001, car prices from 2001.
struct Addtion_addtion final : DataRowBase {
    DATA_ROW(Addtion_addtion);

    std::string Note;
    int Addtion_name = 0;         ///< A text id.
    int Addtion_description = 0;  ///< A text id; its {0} is the percentage.
    int Addtion_icon = 0;
    int Addtion_grop = 0;  ///< 1 for production, anything else for car prices.
    int Addtion_next_level = 0;
    std::string Addtion_gold;  ///< Its price.
    int Product_increase = 0;  ///< Percent.
    int Price_reduction = 0;   ///< Percent.
};

/// What an air drop may offer.
struct Airdrop_airdrop final : DataRowBase {
    DATA_ROW(Airdrop_airdrop);

    std::string Note;
    int Airdrop_name = 0;  ///< A text id.
    int Description = 0;   ///< A text id; its {0} is `Cars`.
    int Type = 0;          ///< 1 gold, 2 boxes, 4 a speed-up.
    int Gold = 0;          ///< Seconds' worth of production.
    int Diamond = 0;
    int Gold_accelerate = 0;  ///< Seconds of speed-up.
    int Cars = 0;             ///< The number of boxes.
    int Weights = 0;
    int Price = 0;  ///< In diamonds.
};

/// An offer of gold for diamonds.
struct Exchange_exchange final : DataRowBase {
    DATA_ROW(Exchange_exchange);

    int Item_name = 0;  ///< A text id.
    int Item_desc = 0;  ///< A text id.
    int Type = 0;
    int Diamond = 0;  ///< Its price.
    int Gold = 0;     ///< Seconds' worth of production.
};

/// A tuning value: see CommonDataID.
struct Commondata_CommonData final : DataRowBase {
    DATA_ROW(Commondata_CommonData);

    std::string Note;
    int Type = 0;
    std::string Num;
};

/// A text of the garage. Only English and the two Chinese columns are read.
struct Language_languagetable final : DataRowBase {
    DATA_ROW(Language_languagetable);

    std::string Notes;
    std::string English;
    std::string Spanish;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Japanese;
    std::string French;
    std::string German;
    std::string Italian;
    std::string Dutch;
    std::string Russian;
    std::string Korean;
};

/// A scene; 1 is the garage.
struct Scenes_sceneTable final : DataRowBase {
    DATA_ROW(Scenes_sceneTable);

    std::string Notes;
    std::string SceneName;
};

/// A form: see UIFormId.
struct UIForms_uiformTable final : DataRowBase {
    DATA_ROW(UIForms_uiformTable);

    std::string Notes;
    std::string AssetName;
    std::string UiGroupName;
    int AllowMultiInstance = 0;  ///< True unless 0.
    int PauseCoveredUIForm = 0;  ///< Likewise.
};

/// An interface sound: see UISoundId.
struct UISound_uiSoundTable final : DataRowBase {
    DATA_ROW(UISound_uiSoundTable);

    std::string Notes;
    std::string ResourceName;  ///< With its extension.
    int Priority = 0;
    float Volume = 0;
};

/// The prize of a game level in the level-scene race.
struct Missionreward_missionreward final : DataRowBase {
    DATA_ROW(Missionreward_missionreward);

    int Diamond_rewards = 0;
};

/// A track of the level-scene race.
struct Track_track final : DataRowBase {
    DATA_ROW(Track_track);

    float Track_speed = 0;
};

// Loaded, though nothing uses their values.

struct LevelMap_LevelName final : DataRowBase {
    DATA_ROW(LevelMap_LevelName);

    int Level_id = 0;
    std::string Map_name;
};

struct CarName_CarName final : DataRowBase {
    DATA_ROW(CarName_CarName);

    int Car_id = 0;
    std::string Car_name;
};

struct LevelMultiCars_SelectCar final : DataRowBase {
    DATA_ROW(LevelMultiCars_SelectCar);

    int Level_id = 0;
    std::string Select_cars;
};

// Shipped, but not loaded.

struct DailyRewards_DailyRewards final : DataRowBase {
    DATA_ROW(DailyRewards_DailyRewards);

    std::string Note;
    int Daily_type = 0;
    int Rewards_value = 0;
};

struct Turntable_turntable final : DataRowBase {
    DATA_ROW(Turntable_turntable);

    std::string Turntable_name;
    int Type = 0;
    int Gold = 0;
    int Diamond = 0;
    int Gold_accelerate = 0;
    int Cars = 0;
    int Weights = 0;
};

struct Music_levelMusicTable final : DataRowBase {
    DATA_ROW(Music_levelMusicTable);

    std::string Notes;
    std::string ResourceName;
    int Priority = 0;
    float Volume = 0;
    float Length = 0;
};

/// A list of row types, to do the same for each: `RowTypes<Car_car, Level_level>::Each(f)` calls
/// `f(static_cast<Car_car*>(nullptr))`, then the same for Level_level. `Any` stops at the first
/// for which `f` is true.
template <class... Rows>
struct RowTypes {
    static void Each(auto&& function) { (function(static_cast<Rows*>(nullptr)), ...); }
    static bool Any(auto&& predicate) { return (predicate(static_cast<Rows*>(nullptr)) || ...); }
};

using EveryRowType =
    RowTypes<Car_car, Level_level, Addtion_addtion, Airdrop_airdrop, Exchange_exchange,
             Commondata_CommonData, Language_languagetable, Scenes_sceneTable, UIForms_uiformTable,
             UISound_uiSoundTable, Missionreward_missionreward, Track_track, LevelMap_LevelName,
             CarName_CarName, LevelMultiCars_SelectCar, DailyRewards_DailyRewards,
             Turntable_turntable, Music_levelMusicTable>;
