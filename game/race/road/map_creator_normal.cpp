/*
 * Builds a level's road as a list of tiles and lays it from the origin. StartNew reads the level
 * into mapInfo and lays all of it; StartRenew lays the same list again from a later group, so it
 * needs a StartNew first. Both end in DoCreateRoad, which hands each tile the one before and skips
 * groups below _startGroup.
 */
#include "game/race/road/map_creator_normal.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "game/data/game_define.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/weather_mgr.h"

using namespace engine;

void MapCreatorNormal::StartNew() {
    MapCreatorBase::StartNew();
    // SetStartGroup can only raise this, so a new road has to put it back to 0.
    _startGroup = 0;
    CreateRoad();
}

void MapCreatorNormal::StartRenew(int startGridIndex) {
    SetStartGroup(GetGroupIndex(startGridIndex));
    DoCreateRoad();
    ShowSchedules();
}

void MapCreatorNormal::StartContinue() {
    WeatherMgr::GetInstance().ChangeWeather(levelCfg.weatherID, mapInfo->skyColor, false);
}

void MapCreatorNormal::CreateRoad() {
    CreateMapInfo();
    DoCreateRoad();
    ShowSchedules();
}

void MapCreatorNormal::CreateMapInfo() {
    levelCfg = Game::TableMgr::GetInstance().GetRoadDesc(Global::gPlayerData->IMapLevel());
    maxSpeed = levelCfg.speedmax;
    MapGrids grids;
    int groupIndex = 0;
    // groupIndex counts places in the list, not ids: blocks of 7, 7 give groups 0 and 1.
    for (int groupId : levelCfg.blocks) CreateGroupGrid(grids, groupId, groupIndex++);
    if (grids.empty()) {
        Console::Error(Format("Road '{0}' has no tiles.", levelCfg.ID));
    } else {
        grids.push_back(FinalMapGrid(grids.back(), GameDefine::FinalGridMinWidth,
                                     GameDefine::FinalGridMinWidth));
    }
    mapInfo.emplace(levelCfg.sceneColor, std::move(grids), 0, kFinishKind);
}

void MapCreatorNormal::DoCreateRoad() {
    const MapGrid* lastGrid = &_originGrid;
    // Kept outside the loop, because lastGrid may still point to it when the next tile is laid.
    std::optional<MapGrid> runUp;
    _posZ = _posX = 0;
    for (MapGrid& grid : mapInfo->mapGrids) {
        if (grid.groupIndex < _startGroup) {
            grid.roadTrans = nullptr;
            continue;
        }
        if (_startGroup > 0 && !runUp) {
            runUp = CreateResurgenceGrid(grid);
            _posX = _startPos.x + runUp->width / 2;  // Under the car, however narrow it is.
            lastGrid = &ShowMapGrid(*runUp, *lastGrid);
        }
        lastGrid = &ShowMapGrid(grid, *lastGrid, /*isEnd=*/&grid == &mapInfo->mapGrids.back());
        if (grid.groupInnerIndex == 0)
            SceneObjMgr::GetInstance().CreateCoin(grid.groupId, grid.position(), /*Run=*/false);
    }
}

int MapCreatorNormal::GetGroupIndex(int gridIndex) const {
    // Tiles count from 1, so this is the one after; but never the finish, which is in no group.
    const MapGrids& grids = mapInfo->mapGrids;
    // With five entries the finish is at 4 and the last tile at 3, so a gridIndex of 4 becomes 3.
    const int lastOfRoad = static_cast<int>(grids.size()) - 2;
    return lastOfRoad < 0 ? 0 : grids[std::clamp(gridIndex, 0, lastOfRoad)].groupIndex;
}

void MapCreatorNormal::SetStartGroup(int groupId) {
    // Takes a groupIndex and never moves the start back. With an offset of 1, a crash in group 5
    // starts the road at 4, and one in group 4 after that leaves it at 4.
    _startGroup = std::max(_startGroup, groupId - GameDefine::Resurgence_Offset);
}

MapGrid MapCreatorNormal::CreateResurgenceGrid(const MapGrid& first) {
    // The run-up goes forward even if the first tile turns right; it then has a least width and
    // another length.
    const bool straightOn = first.IsForward();
    const float leastWidth = straightOn ? 0 : GameDefine::Resurgence_Right_Width_Min;
    const float length =
        straightOn ? GameDefine::Resurgence_Left_Length : GameDefine::Resurgence_Right_Length;
    return {{first.index - 1, first.gridId, first.groupIndex, first.groupId, first.groupInnerIndex},
            GameDefine::Left_Normal_Grid_ResId,
            E_MapGridDir::Forward,
            std::max(first.width, leastWidth),
            length,
            first.height,
            first.liftHeight,
            first.aligne};
}

// Steps past the last tile and centres the finish on it. After a forward tile 4 wide, a finish of
// 6 moves its corner by +1 in X, so it sticks out by 1 on both sides.
void MapCreatorNormal::SetEndGrid(Node& road, const MapGrid& grid, const MapGrid& lastGrid,
                                  int gridGap) {
    SetTexture(road, mapInfo->finalTexture, {grid.scaleX, grid.scaleZ});
    road.transform.SetLocalScale({grid.scaleX, grid.scaleZ, 1});
    (lastGrid.IsForward() ? _posZ : _posX) -= lastGrid.length + gridGap;
    (lastGrid.IsForward() ? _posX : _posZ) -= (lastGrid.width - grid.length) * 0.5f;
    road.transform.SetPosition({_posX, lastGrid.liftHeight, _posZ});
}

void MapCreatorNormal::SetRateMeshPosition(const MapGrid& grid, Node& rateObject,
                                           float scheduleLength, float nearEnd, float farEnd) {
    // The near limit is applied last, so it wins on a tile too short for both. If the marker's
    // length were 2, a tile from 100 to 103 would put it at 102.
    const float at = std::max(std::min(scheduleLength, farEnd - ScheduleMeshLength),
                              nearEnd + ScheduleMeshLength);
    const float along = at - nearEnd + 1, across = grid.width / 2;
    const Vec3 offset = grid.IsForward() ? Vec3(across, 0, along) : Vec3(along, 0, across);
    rateObject.transform.SetPosition(Vec3(grid.GetPosX(), 0, grid.GetPosZ()) - offset);
    rateObject.transform.SetLocalEuler({-90, 0, grid.IsForward() ? 0 : 90});
}
