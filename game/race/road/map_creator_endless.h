#pragma once

#include <deque>

#include "game/race/road/endless_random.h"
#include "game/race/road/map_creator_base.h"

/// What changes when the car enters a region.
struct RegionTriggerData {
    engine::Color skyColor;
    int weather = 0;
    float maxSpeed = 0;
};

/// Lays road ahead of the car for as long as it drives, and takes back what is far behind.
class MapCreatorEndless final : public MapCreatorBase {
public:
    explicit MapCreatorEndless(GridMeshBuffer& tiles) : MapCreatorBase(tiles) {}

    void StartNew() override;
    void StartRenew(int /*startGridIndex*/) override { CreateRoad(); }
    void Stop() override;
    void Update() override;
    void StartContinue() override;

private:
    void CreateRoad() override;
    void DoCreateRoad() override;
    void ShowSchedules() override {}

    void CreateGroup();
    bool NeedCreateGroup() const;
    void DoCreateGroup();
    void ShowGroupRoad() { DoCreateRoad(); }
    float GetRestRoadLength() const;
    /// How far the car is past it.
    static float GetGridOverdueLength(const MapGrid& grid);
    /// False when the tables give no further tiles.
    bool CreateGroupInfo();
    void DestroyOverdue();
    void SwitchSkyColor();

    EndlessRandom endlessRandom;
    int gridIndex = 0;   ///< Where in the map's list the next tile to lay is.
    int groupIndex = 0;  ///< Of the last group.
    const MapGrid* lastGrid = &_originGrid;
    bool m_RanOut = false;

    /// The regions that are laid but not reached, each with the length at which it begins.
    std::deque<std::pair<int, RegionTriggerData>> nextRegionList;
    int m_LastRegionStart = 0;
};
