#pragma once

#include "game/data/text_tables/descs.h"
#include "game/race/road/map_creator_base.h"

/// Lays the whole road of the player's map level, with its finish.
class MapCreatorNormal final : public MapCreatorBase {
public:
    explicit MapCreatorNormal(GridMeshBuffer& tiles) : MapCreatorBase(tiles) {}

    void StartNew() override;

    /// Lays what is left, from the group before the crash, at the origin again and behind a long
    /// straight. The start position stays.
    void StartRenew(int startGridIndex) override;
    void Update() override {}
    void StartContinue() override;

    /// Puts a progress marker on `grid`, which covers the road from `nearEnd` to `farEnd`.
    static void SetRateMeshPosition(const MapGrid& grid, engine::Node& rateObject,
                                    float scheduleLength, float nearEnd, float farEnd);

private:
    void CreateRoad() override;
    void DoCreateRoad() override;
    void ShowSchedules() override {}
    void SetEndGrid(engine::Node& road, const MapGrid& grid, const MapGrid& lastGrid,
                    int gridGap) override;

    void CreateMapInfo();
    int GetGroupIndex(int gridIndex) const;
    void SetStartGroup(int groupId);
    static MapGrid CreateResurgenceGrid(const MapGrid& first);

    RoadDesc levelCfg;
    int _startGroup = 0;
};
