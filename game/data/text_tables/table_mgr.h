#pragma once

#include "engine/scene/routine.h"
#include "game/data/text_tables/records.h"

namespace Game {

/// The race's text tables, as typed records. Each record is built once, and references to it stay
/// good for the run. An id or a key that no row has gives the first row's record.
class TableMgr {
public:
    /// Of the built-in resources that hold the tables.
    static constexpr std::string_view cfg_ExcelBasePath = "Data/";

    struct TableInfo {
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

    const CarDesc& GetCarDesc(int id) { return m_Car.ById(id); }
    const RoadDesc& GetRoadDesc(int id) { return m_Road.ById(id); }
    const EndlessDesc& GetEndlessDesc(int id) { return m_Endless.ById(id); }
    const GridGroupDesc& GetGridGroupDesc(int id) { return m_GridGroup.ById(id); }
    const GridDesc& GetGridDesc(int id) { return m_Grid.ById(id); }
    const GridResDesc& GetGridResDesc(int id) { return m_GridRes.ById(id); }
    const SceneColorDesc& GetSceneColorDesc(int id) { return m_SceneColor.ById(id); }
    const SceneObjDesc& GetSceneObjDesc(int id) { return m_SceneObj.ById(id); }
    const ConfDesc& GetConfDesc(std::string_view key) { return m_Conf.ByText(key); }
    const TranslationDesc& GetTranslationDescDesc(std::string_view key) {
        return m_Translation.ByText(key);
    }

    // Every row, in the table's order.
    const std::vector<CarDesc>& GetCarDescList() { return m_Car.List(); }
    const std::vector<RoadDesc>& GetRoadDescList() { return m_Road.List(); }
    const std::vector<EndlessDesc>& GetEndlessDescList() { return m_Endless.List(); }
    const std::vector<GridGroupDesc>& GetGridGroupDescList() { return m_GridGroup.List(); }
    const std::vector<GridDesc>& GetGridDescList() { return m_Grid.List(); }
    const std::vector<GridResDesc>& GetGridResDescList() { return m_GridRes.List(); }
    const std::vector<SceneColorDesc>& GetSceneColorDescList() { return m_SceneColor.List(); }
    const std::vector<SceneObjDesc>& GetSceneObjDescList() { return m_SceneObj.List(); }
    const std::vector<SoundDesc>& GetSoundDescList() { return m_Sound.List(); }
    const std::vector<PrizeDesc>& GetPrizeDescList() { return m_Prize.List(); }
    const std::vector<WeatherDesc>& GetWeatherDescList() { return m_Weather.List(); }
    const std::vector<EffectDesc>& GeEffectDescList() { return m_Effect.List(); }

    // These read a row afresh: `ReadRoadDesc(id)`, `ReadRoadDescByRowIndex(index)`.
    static constexpr ByKey<CarDesc> ReadCarDesc{};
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
    static constexpr auto ClearTable = Tools::TableReader::ClearResource;
    static constexpr auto GetTableFirstLine = Tools::TableReader::GetTableTitle;

private:
    Records<CarDesc> m_Car;
    Records<RoadDesc> m_Road{.indexesList = true};
    Records<EndlessDesc> m_Endless{.indexesList = true};
    Records<GridGroupDesc> m_GridGroup{.indexesList = true};
    Records<GridDesc> m_Grid{.indexesList = true};
    Records<GridResDesc> m_GridRes{.indexesList = true};
    Records<SceneColorDesc> m_SceneColor;
    Records<SceneObjDesc> m_SceneObj{.indexesList = true};
    Records<SoundDesc> m_Sound;
    Records<PrizeDesc> m_Prize;
    Records<WeatherDesc> m_Weather;
    Records<EffectDesc> m_Effect;
    Records<ConfDesc> m_Conf;
    Records<TranslationDesc> m_Translation;
};

}  // namespace Game
