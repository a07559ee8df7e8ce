/*
 * Picks the top speed for a level and adjusts it after each result. The constructor reads the
 * limits and steps from the settings; GetSpeed and SetSpeed then work on the shared player record,
 * so the object itself never changes. Outside the window, or without one, the record is neither
 * read nor written.
 */
#include "game/race/car/map_normal_speed.h"

#include <algorithm>

#include "engine/base/text.h"
#include "framework/core/log.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/data/text_tables/table_mgr.h"

using namespace engine;

std::optional<MapNormalSpeed::Levels> MapNormalSpeed::Window() {
    const std::string text = Excel_Conf::GetConfigStringValue(Excel_Conf::trends_scope);
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 2) return {};
    const std::optional<int> first = TryParseInt(parts[0]), last = TryParseInt(parts[1]);
    if (!first || !last) return {};
    return Levels{*first, *last};
}

MapNormalSpeed::MapNormalSpeed()
    : m_Window(Window()),
      m_MinSpeed(Excel_Conf::GetConfigFloatValue(Excel_Conf::min_speed)),
      m_MaxSpeed(Excel_Conf::GetConfigFloatValue(Excel_Conf::max_speed)),
      m_AddValue(Excel_Conf::GetConfigFloatValue(Excel_Conf::speed_increase)),
      m_ReduceValue(Excel_Conf::GetConfigFloatValue(Excel_Conf::speed_descend)) {
    if (m_Window) return;
    Bastrel::Log::Warning("'trends_scope' is '{0}', not two whole numbers: speeds do not adapt.",
                          Excel_Conf::GetConfigStringValue(Excel_Conf::trends_scope));
}

float MapNormalSpeed::GetSpeed(int mapLevel) const {
    const float roadSpeed = Game::TableMgr::GetInstance().GetRoadDesc(mapLevel).speedmax;
    if (!Adapts(mapLevel)) return roadSpeed;
    PlayerData_zelk& record = *Global::gPlayerData;
    // Zero means that no speed has been learned yet.
    if (record.fLastSpeed != 0) return record.fLastSpeed;

    // The first race after a launch is a warm-up.
    record.fLastSpeed = record.fMaxHistorySpeed = std::max(roadSpeed, m_MinSpeed);
    return m_MinSpeed;
}

void MapNormalSpeed::SetSpeed(bool isSuccess, int mapLevel) const {
    if (!Adapts(mapLevel)) return;
    PlayerData_zelk& record = *Global::gPlayerData;
    float& speed = record.fLastSpeed;
    if (!isSuccess) {
        speed = std::max(speed - m_ReduceValue, m_MinSpeed);
        return;
    }
    if (record.MapFailCount != 0) {
        // A win after failures goes halfway back to the best speed: from 20 with a best of 24 it
        // gives 22. A win without failures adds the fixed step.
        speed = (record.fMaxHistorySpeed + speed) * 0.5f;
    } else {
        speed += m_AddValue;
        record.fMaxHistorySpeed = std::max(record.fMaxHistorySpeed, speed);
    }
    speed = std::min(speed, m_MaxSpeed);
}
