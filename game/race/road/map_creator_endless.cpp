/*
 * Keeps a stretch of road laid ahead of the car. CreateGroup repeats two steps until enough lies
 * ahead: CreateGroupInfo draws a group and appends its tiles to the map's list, and DoCreateRoad
 * shows those from gridIndex on and measures the road again. That length decides both the next
 * region and when to stop, so a group must be laid before the next is drawn. Update then takes up
 * old tiles and applies regions as the car reaches them.
 */
#include "game/race/road/map_creator_endless.h"

#include "engine/base/time.h"
#include "game/data/game_define.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/weather_mgr.h"

using namespace engine;

namespace {

// At 60 frames a second the chores run about every 1.7 seconds.
constexpr int kFramesBetweenChores = 100;

float RunLength() { return CarMgr::GetInstance().GetCarRunLength(); }

}  // namespace

void MapCreatorEndless::StartNew() {
    MapCreatorBase::StartNew();
    // The base class has just dropped the old map, and lastGrid may have pointed into its list, so
    // it is set back before any tile is laid. The indices and the random state are reset only in
    // Stop, which must come between two runs.
    lastGrid = &_originGrid;
    CreateRoad();
}

void MapCreatorEndless::Stop() {
    MapCreatorBase::Stop();
    gridIndex = groupIndex = m_LastRegionStart = 0;
    m_RanOut = false;
    endlessRandom.Reset();
    nextRegionList.clear();
}

void MapCreatorEndless::Update() {
    if (Time::FrameCount() % kFramesBetweenChores != 0) return;
    CreateGroup();
    DestroyOverdue();
    SwitchSkyColor();
}

void MapCreatorEndless::StartContinue() {
    if (!mapInfo) return;
    WeatherMgr::GetInstance().ChangeWeather(endlessRandom.GetRegionWeather(), mapInfo->skyColor,
                                            false);
}

void MapCreatorEndless::CreateRoad() {
    _posZ = _posX = 0;
    CreateGroup();
}

void MapCreatorEndless::CreateGroup() {
    while (!m_RanOut && NeedCreateGroup()) DoCreateGroup();
}

void MapCreatorEndless::DoCreateGroup() {
    // Stays set until Stop. Without it CreateGroup would loop for ever, as the road no longer
    // grows.
    m_RanOut = !CreateGroupInfo();
    if (!m_RanOut) ShowGroupRoad();
}

float MapCreatorEndless::GetRestRoadLength() const { return CurTotalLength - RunLength(); }

float MapCreatorEndless::GetGridOverdueLength(const MapGrid& grid) {
    return RunLength() - GetGridFarPoint(grid);
}

bool MapCreatorEndless::NeedCreateGroup() const {
    return GetRestRoadLength() <= GameDefine::Endless_Road_Lenght_Limit;
}

bool MapCreatorEndless::CreateGroupInfo() {
    const std::optional<int> groupId = endlessRandom.CreateGoupId(CurTotalLength);
    if (!groupId) return false;

    // Read after the draw, which may have moved on to a new region.
    const int regionStart = static_cast<int>(endlessRandom.GetLastRange());
    if (!mapInfo) {
        mapInfo.emplace(endlessRandom.GetRegionColor(), MapGrids(),
                        endlessRandom.GetRegionWeather(), kFinishKind);
        maxSpeed = endlessRandom.GetRegionSpeed();
    } else if (endlessRandom.GetRegionId() > 1 && regionStart > m_LastRegionStart) {
        m_LastRegionStart = regionStart;
        mapInfo->SetSceneColor(endlessRandom.GetRegionColor());
        nextRegionList.push_back({regionStart,
                                  {mapInfo->skyColor, endlessRandom.GetRegionWeather(),
                                   endlessRandom.GetRegionSpeed()}});
    }
    CreateGroupGrid(mapInfo->mapGrids, *groupId, ++groupIndex);
    // A group without tiles also counts as running out.
    return gridIndex < std::ssize(mapInfo->mapGrids);
}

void MapCreatorEndless::DoCreateRoad() {
    while (gridIndex < std::ssize(mapInfo->mapGrids)) {
        MapGrid& grid = mapInfo->mapGrids[gridIndex++];
        lastGrid = &ShowMapGrid(grid, *lastGrid);
        // Coins are placed once a group, after ShowMapGrid has given its first tile a position.
        if (grid.groupInnerIndex == 0)
            SceneObjMgr::GetInstance().CreateCoin(grid.groupId, grid.position(), /*Run=*/true);
    }
    CalculateRoadLength(*lastGrid);
}

void MapCreatorEndless::DestroyOverdue() {
    // At least one tile stays, because lastGrid points to the last one and the next index is
    // counted from it.
    if (!mapInfo || mapInfo->mapGrids.size() < 2) return;
    const MapGrid& oldest = mapInfo->mapGrids.front();
    if (GetGridOverdueLength(oldest) <= GameDefine::Endless_Road_Remove_Limit) return;
    _gridBuffer.FreeGridByName(std::to_string(oldest.index));
    // Dropping the front moves the rest down by one, so an index of 12 must become 11 to mean the
    // same tile.
    --gridIndex;
    mapInfo->mapGrids.pop_front();
}

void MapCreatorEndless::SwitchSkyColor() {
    if (nextRegionList.empty() || RunLength() <= nextRegionList.front().first) return;
    const RegionTriggerData& region = nextRegionList.front().second;
    WeatherMgr::GetInstance().ChangeWeather(region.weather, region.skyColor, /*isTween=*/true);
    CarMgr::GetInstance().SetPlayerCarMaxSpeed(region.maxSpeed);
    // Comes last, because region refers to the entry that this removes.
    nextRegionList.pop_front();
}
