/*
 * Fills each record of the race's text tables from one row, cell by cell, by column name. A member
 * named like its column goes through READ_COLUMNS; the others name their column explicitly or
 * convert the cell first. Because cells are found by name, the order of the reads need not follow
 * the order of the columns. Two records do more than read: SceneObjDesc can write itself back as a
 * table line, and TranslationDesc picks the text for the current language.
 */
#include "game/data/text_tables/descs.h"

#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "game/data/links.h"

/// Reads each of these fields from the column of its own name.
#define READ_COLUMNS(...) ENGINE_EACH(READ_COLUMN, , __VA_ARGS__) static_assert(true)
// The member's own name becomes the column name, so renaming a member listed in READ_COLUMNS also
// changes which column is read. The member's type selects how the cell is converted.
#define READ_COLUMN(unused, field) row.Read(#field, field);

// The quoted names are looked up as spelled here, "neme" included, so they may change only
// together with the table's header.
void CarDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    row.Read("neme", name);
    row.Read("FlyTime", flyTime);
    row.Read("FlyScale", flyScale);
    READ_COLUMNS(displayname, level, control, turnFwdDuration, turnFwdAngleRate, turnTiltAngle,
                 icon, model, loadScene, output_gold, gold_interval, output_gold_second, gold,
                 unlock_buy_gold_level, buy_gold, add_gold, diamond, share_diamond,
                 unlock_buy_diamond_level, buy_diamond, add_diamond, sell_gold, speed, driftSpeed,
                 driftSpeed_percentage, mass, driftTime, bonusCar_level, desccontrol, merge_exp,
                 uiScale, mapScale);
}

void RoadDesc::Read(const RowReader& row) {
    blocks = row.Blocks();
    row.Read("weather", weatherID);
    READ_COLUMNS(ID, reward, diamonds, sceneColor, speedmax);
}

// The speed goes through an integer, so a cell of 12.5 gives 12, whereas addSpeed is read straight
// into a float.
void EndlessDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    speed = static_cast<float>(row.Int("speed"));
    READ_COLUMNS(range, groupLeft, groupRight, addSpeed, weather, sceneColor);
}

// As with the endless road's speed, liftHeight loses its fraction before it is stored as a float.
void GridDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    liftHeight = static_cast<float>(row.Int("liftHeight"));
    READ_COLUMNS(resId, dir, align, length, width, height, block);
}

// Blocks collects the grids without being given a column name, while the scene objects come from
// the single column "sceneObjID".
void GridGroupDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    blocks = row.Blocks();
    row.Read("sceneObjID", SceneObjIDs);
    READ_COLUMNS(desc, showInEditor);
}

void GridResDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(name, length, width);
}

void SceneColorDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(texture, R, G, B);
}

// Type and Param come from the columns "EventType" and "EventParam"; the remaining members share
// their columns' names.
void SceneObjDesc::Read(const RowReader& row) {
    row.Read("EventType", Type);
    row.Read("EventParam", Param);
    READ_COLUMNS(ID, Name, Dis, RelativePos, RelativeAngle, GridGroupID);
}

// Writes eight cells parted by tabs, with the parts of a vector joined by "|", so (1, 2, 3)
// becomes "1|2|3". No column names go with the line, so the order of the cells must match the
// table's header.
std::string SceneObjDesc::ConvertToTableLine() const {
    const auto cell = [](engine::Vec3 v) { return engine::Format("{0}|{1}|{2}", v.x, v.y, v.z); };
    return engine::Format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\t{7}", ID, Name, Dis, Type, Param,
                          cell(RelativePos), cell(RelativeAngle), GridGroupID);
}

void WeatherDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    row.Read("Desc", desc);
    row.Read("camera", CameraPrefab);
    row.Read("light", LightPrefab);
    const std::string_view fog = row.Text("FogColor");
    // The test for "#" comes first, so "#FF0000" gives 1, "-1" gives -1, and an empty cell gives
    // 0.
    FogType = engine::Contains(fog, "#") ? 1 : engine::Contains(fog, "-1") ? -1 : 0;
    // FogColor is read only when the cell holds a colour; otherwise it keeps the value it had.
    if (FogType == 1) row.Read("FogColor", FogColor);
    row.Read("control", CarControlParam);
    row.Read("turnFwdDuration", CarTurnFwdDuration);
    READ_COLUMNS(intensity, color, FogStart, FogEnd);
}

// The number is cast without a range check: 1 is BuyCar and 11 is level_up, while 0 or 12 would
// match no enumerator. Inserting or reordering enumerators changes the meaning of the stored rows.
void SoundDesc::Read(const RowReader& row) {
    eType = static_cast<AudioType>(row.Int("Type"));
    READ_COLUMNS(Name, Debug);
}

// The member is lower-case `id`, like its column, so it needs no separate read as the `ID` members
// do.
void EffectDesc::Read(const RowReader& row) { READ_COLUMNS(id, Name, Debug); }

void PrizeDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(type, num, weight, icon, text);
}

void ConfDesc::Read(const RowReader& row) {
    row.Read("key", Key);
    row.Read("value", Value);
}

void TranslationDesc::Read(const RowReader& row) {
    row.Read("Chinese", chinese);
    row.Read("English", english);
    // This column name has a letter outside ASCII, so the encoding of this source has to agree
    // with that of the table's header.
    row.Read("Français", french);
    row.Read("Russian", russian);
    READ_COLUMNS(key);
}

// Any language other than these three falls back to English, but an empty translation is returned
// as it is. The reference points into this record and lasts only as long as it does.
const std::string& TranslationDesc::Current() const {
    if (RaceLink::CurLanguageType == engine::Language::Chinese) return chinese;
    if (RaceLink::CurLanguageType == engine::Language::French) return french;
    if (RaceLink::CurLanguageType == engine::Language::Russian) return russian;
    return english;
}

// The cell holds 1 for Lift or 2 for Right, and the cast does not check for other numbers.
void RoadModelDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    type = static_cast<RoadEndPointEnum>(row.Int("type"));
    READ_COLUMNS(desc, name);
}

void ItemDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(name, level, desc, type, value, price, icon);
}

// "id" and "task_id" are separate columns, kept in separate members.
void TaskDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(task_id, task_type, task_subtype, task_logic, task_name, task_desc, accept_level,
                 complete_condition, comm_award, mission_icon, task_name_eng, task_desc_eng);
}

void BoostPriceDesc::Read(const RowReader& row) {
    READ_COLUMNS(boost_id, time_hour, diamond_price, text_name, text_desc, icon);
}

void daysloginDesc::Read(const RowReader& row) {
    READ_COLUMNS(day, type, reward, multiple_reward, extra_reward);
}

void ADCarsDesc::Read(const RowReader& row) {
    READ_COLUMNS(id, random_levelList, random_weightList);
}

void FreeCarsDesc::Read(const RowReader& row) {
    READ_COLUMNS(id, random_levelList, random_weightList);
}

// The column is looked up as "weigth", after the member, so both spellings must change together.
void FreeFonusDesc::Read(const RowReader& row) {
    READ_COLUMNS(id, type, time, weigth, rate, desc, hintImage, hintText);
}

void FreeCarsLevelUpDesc::Read(const RowReader& row) {
    READ_COLUMNS(minus_level, freelevelup_chance, plus_level);
}

void OfflineRewardDesc::Read(const RowReader& row) {
    READ_COLUMNS(min_time, max_time, revenue_multiple);
}

void HintDesc::Read(const RowReader& row) {
    row.Read("id", ID);
    READ_COLUMNS(type, num, icon, text);
}

void UserLevelDataDesc::Read(const RowReader& row) {
    READ_COLUMNS(user_level, level_up_exp, max_plane, level_up_reward, reward_diamond);
}
