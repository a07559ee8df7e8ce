#pragma once

#include <optional>
#include <vector>

#include "game/data/text_tables/descs.h"
#include "game/race/road/grid_mesh_buffer.h"
#include "game/race/road/map_grid.h"

/// Lays tiles one after the other from the world's origin, towards -Z and -X only. A tile that
/// keeps the direction starts at the far end of the one before; one that turns starts at its side,
/// so the corner belongs to the earlier tile.
class MapCreatorBase {
public:
    /// The least distance of a progress marker from the ends of its tile.
    static constexpr float ScheduleMeshLength = 2;
    /// The road's texture repeats after this many units.
    static constexpr float Grid_Texture_Width = 12;

    /// The length of the road from the origin to that point.
    static float GetAbsLength(float x, float z) { return std::abs(x) + std::abs(z); }

    virtual ~MapCreatorBase() = default;

    virtual void StartNew();
    /// Lays the road again after a crash at that tile.
    virtual void StartRenew(int /*startGridIndex*/) {}
    virtual void Stop() { DestoryMapRoot(); }
    virtual void Update() = 0;
    /// The count-down is about to begin.
    virtual void StartContinue() = 0;

    void ResetMap() { DestoryMapRoot(); }

    engine::Vec3 GetStartPos() const { return _startPos; }
    float GetStartLength() const { return GetAbsLength(_startPos.x, _startPos.z); }

    /// The corner of the tile before the turn of that number; zero when there is none.
    engine::Vec3 GetNextAutoPoint(int autoIndex) const;

    float maxSpeed = 0;
    float CurTotalLength = 0;       ///< From the start position to the end of what is laid.
    float AmountTotalLength = 0;    ///< The most that this has been since StartNew.
    float DefaultFinishLength = 0;  ///< The difference: what a revive has left out.
    std::optional<MapInfo> mapInfo;

protected:
    explicit MapCreatorBase(GridMeshBuffer& tiles) : _gridBuffer(tiles) {}

    virtual void CreateRoad() = 0;
    virtual void DoCreateRoad() = 0;
    virtual void ShowSchedules() = 0;
    virtual void SetEndGrid(engine::Node& /*road*/, const MapGrid& /*grid*/,
                            const MapGrid& /*lastGrid*/, int /*gridGap*/) {}

    void InitParams();
    void DestoryMapRoot() { _gridBuffer.FreeAll(); }

    /// Appends the tiles of a row of "gridgroup".
    static void CreateGroupGrid(MapGrids& mapGrids, int groupId, int groupIndex);
    static MapGrid CreateMapGrid(int index, int gridId, int groupIndex, int groupId, int innerIndex,
                                 const GridDesc& gridinfo);

    /// Lays `grid` after `lastGrid`, and returns it.
    MapGrid& ShowMapGrid(MapGrid& grid, const MapGrid& lastGrid, bool isEnd = false);
    void CalculateRoadLength(const MapGrid& lastGrid);
    /// From the start position to the middle of its far end.
    float GetGridLength(const MapGrid& grid) const {
        return GetGridFarPoint(grid) - GetStartLength();
    }

    /// From the origin to the middle of its far end.
    static float GetGridFarPoint(const MapGrid& grid);

    static void SetTexture(engine::Node& road, std::string_view texture, engine::Vec2 scale,
                           engine::Vec2 offset = {});

    GridMeshBuffer& _gridBuffer;
    OriginMapGrid _originGrid{E_MapGridDir::Auto};
    engine::Vec3 _startPos{};    ///< Zero until the first tile is laid.
    float _posZ = 0, _posX = 0;  ///< The corner of the tile laid last.

private:
    engine::Node* ShowFinish(const MapGrid& grid, const MapGrid& lastGrid);
    engine::Node* ShowTile(MapGrid& grid, const MapGrid& lastGrid);
    void PushAutoTurnPoints(engine::Vec3 autoPoint) { _autoPoints.push_back(autoPoint); }
    void MoveCursor(const MapGrid& grid, const MapGrid& lastGrid);
    void SetGridMat(engine::Node& road, const MapGrid& grid, float curUvZ, float curUvX) const;

    std::vector<engine::Vec3> _autoPoints;
};
