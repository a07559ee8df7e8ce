/*
 * Lists the race's tables and loads them one after another in a coroutine. Each turn waits, loads
 * one table and then builds its records if DoPreLoadTable knows the name, which spreads the work
 * over time.
 */
#include "game/data/text_tables/table_mgr.h"

#include "engine/base/statics.h"
#include "game/data/assets/loading_wait.h"

namespace Game {
namespace {

constexpr float kSecondsPerTable = 0.1f;

// Makes one entry for each record type, so a table's name and its reader come from the same type.
// The lambda captures nothing and so converts to a plain function pointer.
template <class... Descs>
constexpr std::array<TableMgr::TableInfo, sizeof...(Descs)> kTables{
    TableMgr::TableInfo{Descs::kTable, [](const RowReader& row) { Descs().Read(row); }}...};

}  // namespace

const std::array<TableMgr::TableInfo, 26> TableMgr::TableNameList =
    kTables<CarDesc, SoundDesc, RoadModelDesc, TranslationDesc, ItemDesc, TaskDesc, BoostPriceDesc,
            GridDesc, GridGroupDesc, GridResDesc, ConfDesc, RoadDesc, SceneColorDesc, daysloginDesc,
            PrizeDesc, ADCarsDesc, FreeFonusDesc, FreeCarsLevelUpDesc, FreeCarsDesc,
            OfflineRewardDesc, EffectDesc, HintDesc, UserLevelDataDesc, WeatherDesc, EndlessDesc,
            SceneObjDesc>;

TableMgr& TableMgr::GetInstance() {
    static auto& g_Instance = engine::GameStatic<TableMgr>();
    return g_Instance;
}

engine::Routine TableMgr::LoadTables(engine::Delegate<> callBack) {
    for (const TableInfo& table : TableNameList) {
        co_await LoadingWait(kSecondsPerTable);
        // A table whose text is missing is passed over without a word; the loop goes on and
        // callBack still runs at the end.
        LoadTable(std::string(cfg_ExcelBasePath).append(table.name), table.name, nullptr, false);
        // Has to follow the load, since a list built before it would find no rows.
        DoPreLoadTable(table.name);
    }
    callBack();
}

void TableMgr::DoPreLoadTable(std::string_view name) {
    if (name == cfg_GridResTableName) GetGridResDescList();
    if (name == cfg_GridGroupTableName) GetGridGroupDescList();
    if (name == cfg_GridTableName) GetGridDescList();
    if (name == cfg_RoadTableName) GetRoadDescList();
    if (name == cfg_EndlessTableName) GetEndlessDescList();
    if (name == cfg_SceneObjTableName) GetSceneObjDescList();
}

}  // namespace Game
