/*
 * Keeps typed records of the text tables in front of Tools::TableReader, which holds the raw
 * cells. A lookup by id or key tries a map first, then the list if the table has one, then the
 * table itself, and stores what it found in the map. The list getters build every row on their
 * first successful call, and some fill the map as well. The Read objects pass by both and build a
 * new record each time. Tables must be loaded before their records are asked for, as a lookup also
 * keeps what it read from an absent table.
 */
#pragma once

#include "engine/scene/routine.h"
#include "game/data/text_tables/records.h"

namespace Game {

/// The race's text tables, as typed records. Each record is built once, and references to it stay
/// good for the run. An id or a key that no row has gives the first row's record.
class TableMgr : public TableNames {
public:
    /// Of the built-in resources that hold the tables.
    static constexpr std::string_view cfg_ExcelBasePath = "Data/";

    struct TableInfo {
        // LoadTables uses it twice: as the end of the resource path and as the key of the loaded
        // table.
        std::string_view name;
        void (*readRow)(const RowReader& row);  ///< Reads a record and drops it, to check the row.
    };

    /// Every table, in the order of loading.
    static const std::array<TableInfo, 26> TableNameList;

    static TableMgr& GetInstance();

    /// Loads a table every 0.1 seconds, and calls back with the last.
    engine::Routine LoadTables(engine::Delegate<> callBack);

    /// Builds that table's records now, if it is one of the six that roads are made from.
    void DoPreLoadTable(std::string_view name);

    // The car list does not fill the map, so the first lookup of an id copies its record from the
    // list, or reads the table if the list is not built yet. The record returned here is therefore
    // a different object from the one in the list.
    const CarDesc& GetCarDesc(int id) { return LookUp(CarDict, CarList, id); }
    // Once the list is built, its ids are in the map and are found there at once. If a lookup came
    // before the list, building the list assigns to the same map entry, so a reference taken
    // earlier stays good.
    const RoadDesc& GetRoadDesc(int id) { return LookUp(RoadDict, RoadList, id); }
    const EndlessDesc& GetEndlessDesc(int id) { return LookUp(EndlessDict, EndlessList, id); }
    const GridGroupDesc& GetGridGroupDesc(int id) {
        return LookUp(GridGroupDict, GridGroupList, id);
    }
    // An id that no row has is stored too: asking for 99 in vain keeps a copy of the first row's
    // record under 99, and the next call finds it there. Ids of 0 or less skip the list and are
    // sought in the table by their text.
    const GridDesc& GetGridDesc(int id) { return LookUp(GridDict, GridList, id); }
    const GridResDesc& GetGridResDesc(int id) { return LookUp(GridResDict, GridResList, id); }
    const SceneColorDesc& GetSceneColorDesc(int id) {
        return LookUp(SceneColorDict, SceneColorList, id);
    }
    const SceneObjDesc& GetSceneObjDesc(int id) { return LookUp(SceneObjDict, SceneObjList, id); }
    // The map compares string views directly, so a std::string is made for the key just when it is
    // not there yet.
    const ConfDesc& GetConfDesc(std::string_view key) { return LookUp(ConfDict, key); }
    const TranslationDesc& GetTranslationDescDesc(std::string_view key) {
        return LookUp(TranslationDict, key);
    }

    // Every row, in the table's order.
    const std::vector<CarDesc>& GetCarDescList() { return Listed(CarList); }
    // Building happens while the list is empty. Called before the table is loaded, it returns an
    // empty list and tries again next time; once filled, the list is not built again.
    const std::vector<RoadDesc>& GetRoadDescList() { return Listed(RoadList, RoadDict); }
    const std::vector<EndlessDesc>& GetEndlessDescList() {
        return Listed(EndlessList, EndlessDict);
    }
    const std::vector<GridGroupDesc>& GetGridGroupDescList() {
        return Listed(GridGroupList, GridGroupDict);
    }
    const std::vector<GridDesc>& GetGridDescList() { return Listed(GridList, GridDict); }
    const std::vector<GridResDesc>& GetGridResDescList() {
        return Listed(GridResList, GridResDict);
    }
    // Fills the list alone; GetSceneColorDesc then copies single records from it into its map as
    // they are asked for.
    const std::vector<SceneColorDesc>& GetSceneColorDescList() { return Listed(SceneColorList); }
    const std::vector<SceneObjDesc>& GetSceneObjDescList() {
        return Listed(SceneObjList, SceneObjDict);
    }
    // The four tables from here on have a list but no map, so there is no kept lookup by id for
    // them.
    const std::vector<SoundDesc>& GetSoundDescList() { return Listed(SoundList); }
    const std::vector<PrizeDesc>& GetPrizeDescList() { return Listed(prizeList); }
    const std::vector<WeatherDesc>& GetWeatherDescList() { return Listed(WeatherList); }
    const std::vector<EffectDesc>& GeEffectDescList() { return Listed(EffectList); }

    // These read a row afresh: `ReadRoadDesc(id)`, `ReadRoadDescByRowIndex(index)`.
    static constexpr ByKey<CarDesc> ReadCarDesc{};
    // These are function objects, so one name takes either a number or a text as the key. The
    // number is turned into text and compared with the first cells: 7 matches "7" but not "07".
    static constexpr ByKey<RoadDesc> ReadRoadDesc{};
    static constexpr ByKey<EndlessDesc> ReadEndlessDesc{};
    static constexpr ByKey<GridGroupDesc> ReadGridGroupDesc{};
    static constexpr ByKey<GridDesc> ReadGridDesc{};
    static constexpr ByKey<GridResDesc> ReadGridResDesc{};
    static constexpr ByKey<SceneColorDesc> ReadSceneColorDesc{};
    static constexpr ByKey<SceneObjDesc> ReadSceneObjDesc{};
    static constexpr ByKey<EffectDesc> ReadEffectDesc{};
    static constexpr ByKey<WeatherDesc> ReadWeatherDesc{};
    static constexpr ByKey<ConfDesc> ReadConfDesc{};
    static constexpr ByKey<TranslationDesc> ReadTranslationDesc{};
    static constexpr ByRowIndex<CarDesc> ReadCarDescByRowIndex{};
    // Positions count from 0 at the first row below the title. Unlike an unknown key, a position
    // outside the table does not fall back to the first row: its cells read as empty.
    static constexpr ByRowIndex<RoadDesc> ReadRoadDescByRowIndex{};
    static constexpr ByRowIndex<EndlessDesc> ReadEndlessDescByRowIndex{};
    static constexpr ByRowIndex<GridGroupDesc> ReadGridGroupDescByRowIndex{};
    static constexpr ByRowIndex<GridDesc> ReadGridDescByRowIndex{};
    static constexpr ByRowIndex<GridResDesc> ReadGridResDescByRowIndex{};
    static constexpr ByRowIndex<SceneColorDesc> ReadSceneColorDescByRowIndex{};
    static constexpr ByRowIndex<SceneObjDesc> ReadSceneObjByRowIndex{};
    static constexpr ByRowIndex<EffectDesc> ReadEffectDescByRowIndex{};
    static constexpr ByRowIndex<WeatherDesc> ReadWeatherByRowIndex{};
    static constexpr ByRowIndex<ConfDesc> ReadConfDescByRowIndex{};
    static constexpr ByRowIndex<TranslationDesc> ReadTranslationDescByRowIndex{};
    static constexpr ByRowIndex<SoundDesc> ReadSoundDescByRowIndex{};
    static constexpr ByRowIndex<PrizeDesc> ReadPrizeDescByRowIndex{};

    static constexpr auto LoadTable = Tools::TableReader::LoadResouceTable;
    // Drops the raw table but not the records already built from it, so after loading the table
    // anew, filled lists and known ids still give the old values.
    static constexpr auto ClearTable = Tools::TableReader::ClearResource;
    static constexpr auto GetTableFirstLine = Tools::TableReader::GetTableTitle;

private:
    // A std::map does not move its entries when others are added, which is what keeps the
    // references from the lookups good. A container that moves its elements would break them.
    DescsById<CarDesc> CarDict;
    // Grows in one go inside Listed, before a reference to it is handed out, and is not changed
    // after that.
    std::vector<CarDesc> CarList;
    DescsById<RoadDesc> RoadDict;
    std::vector<RoadDesc> RoadList;
    DescsById<EndlessDesc> EndlessDict;
    std::vector<EndlessDesc> EndlessList;
    DescsById<GridGroupDesc> GridGroupDict;
    std::vector<GridGroupDesc> GridGroupList;
    DescsById<GridDesc> GridDict;
    std::vector<GridDesc> GridList;
    DescsById<GridResDesc> GridResDict;
    std::vector<GridResDesc> GridResList;
    DescsById<SceneColorDesc> SceneColorDict;
    std::vector<SceneColorDesc> SceneColorList;
    DescsById<SceneObjDesc> SceneObjDict;
    std::vector<SceneObjDesc> SceneObjList;
    std::vector<SoundDesc> SoundList;
    std::vector<PrizeDesc> prizeList;
    std::vector<WeatherDesc> WeatherList;
    std::vector<EffectDesc> EffectList;
    // Keyed by the text that was asked for, which for an unknown key differs from the key of the
    // record stored there.
    DescsByText<ConfDesc> ConfDict;
    DescsByText<TranslationDesc> TranslationDict;
};

}  // namespace Game
