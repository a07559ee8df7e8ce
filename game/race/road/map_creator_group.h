#pragma once

#include "game/race/road/map_creator_base.h"

/// Lays one group of tiles by itself, to look at: without finish or pickups.
class MapCreatorGroup final : public MapCreatorBase {
public:
    explicit MapCreatorGroup(GridMeshBuffer& tiles) : MapCreatorBase(tiles) {}

    /// A later call lays on from the corner of the last tile.
    void CreateGroupMap(int groupId, int sceneTypeId) {
        StartNew();
        CreateMapInfo(groupId, sceneTypeId);
        DoCreateRoad();
        ShowSchedules();
    }

    void Update() override {}
    void StartContinue() override {}

private:
    void CreateRoad() override {}
    void ShowSchedules() override {}

    void CreateMapInfo(int groupId, int sceneTypeId) {
        mapInfo.emplace(sceneTypeId, MapGrids(), 0, kFinishKind);
        CreateGroupGrid(mapInfo->mapGrids, groupId, 1);
    }

    void DoCreateRoad() override {
        const MapGrid* lastGrid = &_originGrid;
        for (MapGrid& grid : mapInfo->mapGrids) lastGrid = &ShowMapGrid(grid, *lastGrid);
    }
};
