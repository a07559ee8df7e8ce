/*
 * Lays a road by moving one cursor, the corner of the current tile, along X and Z. ShowMapGrid
 * takes a tile and the one before it: ShowTile moves the cursor, borrows a tile from the pool, and
 * places and textures it, while ShowFinish measures the road and leaves the cursor alone. Tiles
 * must therefore be shown in road order, and mapInfo must be set first, since the textures and the
 * finish come from it.
 */
#include "game/race/road/map_creator_base.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "game/data/game_define.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/resource_mgr.h"
#include "game/race/road/road_trim.h"

using namespace engine;

namespace {

/// The kind of a tile that shows nothing, as under a jump.
constexpr std::string_view kGapKind = "undefined";

RoadTrim* TrimOf(const MapGrid& grid) {
    return grid.roadTrans ? grid.roadTrans->GetInChildren<RoadTrim>() : nullptr;
}

}  // namespace

void MapCreatorBase::StartNew() {
    InitParams();
    CurTotalLength = 0;
}

void MapCreatorBase::InitParams() {
    _autoPoints.clear();
    // Zero makes ShowMapGrid work out the start position again from the next tile that it lays.
    _startPos = {};
    AmountTotalLength = DefaultFinishLength = 0;
    mapInfo.reset();
}

Vec3 MapCreatorBase::GetNextAutoPoint(int autoIndex) const {
    return autoIndex >= 0 && autoIndex < std::ssize(_autoPoints) ? _autoPoints[autoIndex] : Vec3(0);
}

void MapCreatorBase::CreateGroupGrid(MapGrids& mapGrids, int groupId, int groupIndex) {
    Game::TableMgr& tables = Game::TableMgr::GetInstance();
    int innerIndex = 0;
    for (int gridId : tables.GetGridGroupDesc(groupId).blocks) {
        const GridDesc& row = tables.GetGridDesc(gridId);
        // Counts on from the last tile and not from the list's size, because tiles may have been
        // dropped from the front. The index thus stays unique, which matters as it becomes the
        // tile's name.
        const int index = mapGrids.empty() ? 1 : mapGrids.back().index + 1;
        mapGrids.push_back(CreateMapGrid(index, gridId, groupIndex, groupId, innerIndex++, row));
    }
}

MapGrid MapCreatorBase::CreateMapGrid(int index, int gridId, int groupIndex, int groupId,
                                      int innerIndex, const GridDesc& gridinfo) {
    return MapGrid({index, gridId, groupIndex, groupId, innerIndex}, gridinfo.resId,
                   static_cast<E_MapGridDir>(gridinfo.dir), gridinfo.width, gridinfo.length,
                   gridinfo.height, gridinfo.liftHeight,
                   static_cast<E_MapGridAligne>(gridinfo.align));
}

MapGrid& MapCreatorBase::ShowMapGrid(MapGrid& grid, const MapGrid& lastGrid, bool isEnd) {
    grid.roadTrans = isEnd ? ShowFinish(grid, lastGrid) : ShowTile(grid, lastGrid);
    // The start is halfway across the first tile, which stretches towards -X: a width of 6 gives X
    // = -3. Road lengths are measured from here.
    if (_startPos == Vec3(0)) _startPos = Vec3(grid.width * -0.5f, 0, GameDefine::OriginLength);

    if (RoadTrim* trim = TrimOf(grid)) trim->Lay(grid, lastGrid);
    // The earlier tile gets this only now, because what follows it was not known when it was laid.
    if (RoadTrim* trim = TrimOf(lastGrid)) trim->LeadInto(grid, isEnd);
    return grid;
}

Node* MapCreatorBase::ShowFinish(const MapGrid& grid, const MapGrid& lastGrid) {
    // Comes before the early return, so the length is right even when there is no template for the
    // finish.
    CalculateRoadLength(lastGrid);
    RoadItem* item = _gridBuffer.GetGrid(mapInfo->finalTexture);
    if (!item) return nullptr;
    Node& road = item->GetNode();
    ExtendTool::AddMissingComponent<RoadFinish>(road);
    SetEndGrid(road, grid, lastGrid, GameDefine::Edit_Grid_Gap);
    return &road;
}

Node* MapCreatorBase::ShowTile(MapGrid& grid, const MapGrid& lastGrid) {
    MoveCursor(grid, lastGrid);
    // A gap gets its position too, although it shows nothing: the next tile and the road's length
    // are worked out from it.
    grid.SetPositon(_posX, _posZ);

    RoadItem* item = grid.name == kGapKind ? nullptr : _gridBuffer.GetGrid(grid.name);
    if (!item) return nullptr;
    Node& road = item->GetNode();
    road.name = std::to_string(grid.index);
    road.layer = Layers::Find(kRoadLayer).value();
    road.transform.SetPosition(grid.position());
    SetGridMat(road, grid, -_posZ, _posX);
    return &road;
}

void MapCreatorBase::MoveCursor(const MapGrid& grid, const MapGrid& lastGrid) {
    const float gap = GameDefine::Edit_Grid_Gap;
    float& along = grid.IsForward() ? _posZ : _posX;
    float& across = grid.IsForward() ? _posX : _posZ;
    // The origin is known by its address, so the first tile must be laid after _originGrid itself.
    // There is no tile to clear yet, only the gap.
    if (&lastGrid == &_originGrid) {
        along -= gap;
    } else if (grid.IsForward() == lastGrid.IsForward()) {
        along -= lastGrid.length + gap;
        const auto farEdge = grid.IsForward() ? E_MapGridAligne::Right : E_MapGridAligne::Left;
        // Lines up the far edges instead of the near ones. After a tile of width 6, one of width 4
        // moves 2 further across.
        if (grid.aligne == farEdge) across -= lastGrid.width - grid.width;
    } else {
        along -= lastGrid.width + gap;
        // Brings the new tile's far edge level with the end of the earlier one. After a forward
        // tile 10 long and 6 wide, a turning tile of width 4 moves 6 along Z and 6, plus the gap,
        // along X.
        across -= lastGrid.length - grid.width;
        PushAutoTurnPoints(lastGrid.position());
    }
}

void MapCreatorBase::SetGridMat(Node& road, const MapGrid& grid, float curUvZ, float curUvX) const {
    // A tile's template is turned so that its own X runs along the world's -Z.
    road.transform.SetLocalScale({grid.scaleZ, 1, grid.scaleX});
    const auto phase = [](float at) {
        // Gives the place within one repeat of the texture, so the pattern runs on from tile to
        // tile. With a width of 12, 15 gives 0.25; fmod keeps the sign, so -15 gives -0.25.
        return std::fmod(at, Grid_Texture_Width) / Grid_Texture_Width;
    };
    SetTexture(road, mapInfo->roadTexture, {grid.scaleZ, grid.scaleX},
               {phase(curUvZ), phase(curUvX) - grid.scaleX});
}

void MapCreatorBase::SetTexture(Node& road, std::string_view texture, Vec2 scale, Vec2 offset) {
    const std::shared_ptr<Texture> picture = ResourceMgr::LoadRoadTexture(texture);
    for (MeshRenderer* renderer : road.GetAllInChildren<MeshRenderer>()) {
        // Scale and offset differ from tile to tile, so they are set on the renderer's own
        // material; the picture is shared.
        Material& material = renderer->OwnMaterial();
        material.texture = picture;
        material.textureScale = scale;
        material.textureOffset = offset;
    }
}

void MapCreatorBase::CalculateRoadLength(const MapGrid& lastGrid) {
    CurTotalLength = GetGridLength(lastGrid);
    // If 1000 had been laid before a revive and the new road measures 700, the amount stays 1000
    // and the difference is 300.
    AmountTotalLength = std::max(CurTotalLength, AmountTotalLength);
    DefaultFinishLength = AmountTotalLength - CurTotalLength;
}

float MapCreatorBase::GetGridFarPoint(const MapGrid& grid) {
    // Adding the absolute values works because the road never runs back towards the origin. A
    // forward tile 10 long and 6 wide with its corner at Z = -20 and X = 0 gives 20 + 10 + 3 = 33.
    return GetAbsLength(grid.GetPosX(), grid.GetPosZ()) + grid.length + grid.width * 0.5f;
}
