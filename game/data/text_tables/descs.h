#pragma once

// The records of the race's text tables. Each one's Read names its columns, for the game and for
// the content build's check alike.

#include "engine/base/color.h"
#include "engine/base/decimal.h"
#include "engine/base/math.h"
#include "game/data/text_tables/row_reader.h"
#include "game/data/text_tables/table_names.h"

enum class AudioType {
    BuyCar = 1,
    Car01,
    Car02,
    Drift01,
    Lose01,
    Merge,
    Start01,
    umenucl01,
    Victory01,
    GetAward,
    level_up
};

enum class RoadEndPointEnum { Lift = 1, Right };

/// Names a record's table, and declares how one of its rows is read.
#define TEXT_ROW(table)                                                 \
    static constexpr std::string_view kTable = Game::TableNames::table; \
    void Read(const RowReader& row)

/// How a car level handles in the race, and what the race's shop asks for it.
struct CarDesc {
    TEXT_ROW(cfg_CarTableName);

    int ID = 0;
    std::string name;
    std::string displayname;
    int level = 0;
    float control = 0;
    float turnFwdDuration = 0;
    float turnFwdAngleRate = 0;
    float turnTiltAngle = 0;
    int icon = 0;
    std::string model;
    int loadScene = 0;
    engine::Decimal output_gold;
    float gold_interval = 0;
    engine::Decimal output_gold_second;
    engine::Decimal gold;
    int unlock_buy_gold_level = 0;
    engine::Decimal buy_gold;
    float add_gold = 0;
    int diamond = 0;
    int share_diamond = 0;
    int unlock_buy_diamond_level = 0;
    int buy_diamond = 0;
    int add_diamond = 0;
    engine::Decimal sell_gold;
    float speed = 0;
    float driftSpeed = 0;
    float driftSpeed_percentage = 0;
    float mass = 0;
    float driftTime = 0;
    int bonusCar_level = 0;
    float flyTime = 0;
    float flyScale = 0;
    std::string desccontrol;
    int merge_exp = 0;
    float uiScale = 0;
    float mapScale = 0;
};

/// The road of a map level: its `blocks` are grid groups.
struct RoadDesc {
    TEXT_ROW(cfg_RoadTableName);

    int ID = 0;
    int reward = 0;
    int diamonds = 0;
    int sceneColor = 0;
    float speedmax = 0;
    std::vector<int> blocks;
    int weatherID = 0;
};

/// A stage of the endless road.
struct EndlessDesc {
    TEXT_ROW(cfg_EndlessTableName);

    int ID = 0;
    int range = 0;
    std::string groupLeft;
    std::string groupRight;
    float speed = 0;  ///< Only the whole part of its cell counts.
    float addSpeed = 0;
    int weather = 0;
    int sceneColor = 0;
};

/// A stretch of road.
struct GridDesc {
    TEXT_ROW(cfg_GridTableName);

    int ID = 0;
    int resId = 0;
    int dir = 0;
    int align = 0;
    int length = 0;
    int width = 0;
    int height = 0;
    float liftHeight = 0;  ///< Only the whole part of its cell counts.
    int block = 0;
};

/// A run of grids, its `blocks`, with the things that stand on them.
struct GridGroupDesc {
    TEXT_ROW(cfg_GridGroupTableName);

    int ID = 0;
    std::string desc;
    int showInEditor = 0;
    std::vector<int> blocks;
    std::vector<int> SceneObjIDs;
};

/// The tile that a grid is paved with.
struct GridResDesc {
    TEXT_ROW(cfg_GridResTableName);

    int ID = 0;
    std::string name;
    int length = 0;
    int width = 0;
};

/// A colour scheme; the channels run from 0 to 255.
struct SceneColorDesc {
    TEXT_ROW(cfg_SceneColorTableName);

    int ID = 0;
    std::string texture;
    int R = 0;
    int G = 0;
    int B = 0;
};

/// A pickup or a prop, placed with a grid group.
struct SceneObjDesc {
    TEXT_ROW(cfg_SceneObjTableName);

    /// Its row, as the table would hold it.
    std::string ConvertToTableLine() const;

    int ID = 0;
    std::string Name;
    float Dis = 0;
    int Type = 0;
    int Param = 0;
    engine::Vec3 RelativePos{};
    engine::Vec3 RelativeAngle{};
    int GridGroupID = 0;
};

/// Light, fog and grip.
struct WeatherDesc {
    TEXT_ROW(cfg_WeatherTableName);

    int ID = 0;
    std::string desc;
    std::string CameraPrefab;
    std::string LightPrefab;
    float intensity = 0;
    std::string color;
    int FogType = 0;  ///< 1 when the cell "FogColor" holds a colour, -1 when it holds -1, else 0.
    engine::Color FogColor;
    float FogStart = 0;
    float FogEnd = 0;
    float CarControlParam = 0;
    float CarTurnFwdDuration = 0;
};

struct SoundDesc {
    TEXT_ROW(cfg_SoundTableName);

    AudioType eType{};
    std::string Name;
    std::string Debug;
};

struct EffectDesc {
    TEXT_ROW(cfg_EffectTableName);

    int id = 0;
    std::string Name;
    std::string Debug;
};

/// A slot of the prize wheel; its `text` is a translation key.
struct PrizeDesc {
    TEXT_ROW(cfg_prizeTableName);

    int ID = 0;
    int type = 0;
    int num = 0;
    int weight = 0;
    std::string icon;
    std::string text;
};

/// See Excel_Conf.
struct ConfDesc {
    TEXT_ROW(cfg_ConfTableName);

    std::string Key;
    std::string Value;
};

/// A text of the race.
struct TranslationDesc {
    TEXT_ROW(cfg_TranslationTableName);

    /// The text in the race's language.
    const std::string& Current() const;

    std::string key;
    std::string chinese;
    std::string english;
    std::string french;
    std::string russian;
};

// The game loads the tables of the records below, but reads none of their rows.

struct RoadModelDesc {
    TEXT_ROW(cfg_RoadModelTableName);

    int ID = 0;
    std::string desc;
    std::string name;
    RoadEndPointEnum type{};
};

struct ItemDesc {
    TEXT_ROW(cfg_ItemTableName);

    int ID = 0;
    std::string name;
    int level = 0;
    std::string desc;
    int type = 0;
    int value = 0;
    engine::Decimal price;
    std::string icon;
};

struct TaskDesc {
    TEXT_ROW(cfg_TaskTableName);

    int ID = 0;
    int task_id = 0;
    int task_type = 0;
    int task_subtype = 0;
    int task_logic = 0;
    std::string task_name;
    std::string task_desc;
    int accept_level = 0;
    std::string complete_condition;
    std::string comm_award;
    std::string mission_icon;
    std::string task_name_eng;
    std::string task_desc_eng;
};

struct BoostPriceDesc {
    TEXT_ROW(cfg_BoostPriceTableName);

    int boost_id = 0;
    int time_hour = 0;
    int diamond_price = 0;
    std::string text_name;
    std::string text_desc;
    std::string icon;
};

struct daysloginDesc {
    TEXT_ROW(cfg_daysloginTableName);

    int day = 0;
    int type = 0;
    int reward = 0;
    int multiple_reward = 0;
    int extra_reward = 0;
};

struct ADCarsDesc {
    TEXT_ROW(cfg_adCarsTableName);

    int id = 0;
    std::vector<int> random_levelList;
    std::vector<int> random_weightList;
};

struct FreeCarsDesc {
    TEXT_ROW(cfg_FreeCarsTableName);

    int id = 0;
    std::vector<int> random_levelList;
    std::vector<int> random_weightList;
};

struct FreeFonusDesc {
    TEXT_ROW(cfg_FreeBonusTableName);

    int id = 0;
    int type = 0;
    int time = 0;
    int weigth = 0;
    int rate = 0;
    std::string desc;
    std::string hintImage;
    std::string hintText;
};

struct FreeCarsLevelUpDesc {
    TEXT_ROW(cfg_FreeCarsLevelUpTableName);

    int minus_level = 0;
    int freelevelup_chance = 0;
    int plus_level = 0;
};

struct OfflineRewardDesc {
    TEXT_ROW(cfg_OfflineRewardTableName);

    int min_time = 0;
    int max_time = 0;
    float revenue_multiple = 0;
};

struct HintDesc {
    TEXT_ROW(cfg_HintTableName);

    int ID = 0;
    int type = 0;
    int num = 0;
    std::string icon;
    std::string text;
};

struct UserLevelDataDesc {
    TEXT_ROW(cfg_UserLevelDataTableName);

    int user_level = 0;
    int level_up_exp = 0;
    int max_plane = 0;
    engine::Decimal level_up_reward;
    int reward_diamond = 0;
};
