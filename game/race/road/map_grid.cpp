/*
 * Works out a tile's size, scale and ground from its kind's row in the tables, and holds the look
 * of the road. The constructor fixes everything but the position, which is set when the tile is
 * laid and which Area measures from.
 */
#include "game/race/road/map_grid.h"

#include "game/data/game_define.h"
#include "game/data/text_tables/table_mgr.h"

using namespace engine;

namespace {

// Groups count up from 0, so on a road with fewer groups than this the finish is never skipped as
// lying before the start group.
constexpr int kFinishGroupIndex = 10000;

}  // namespace

MapGrid::MapGrid(Place place, int kind, E_MapGridDir way, float across, float along, float y,
                 float lift, E_MapGridAligne alignment)
    : index(place.index),
      gridId(place.gridId),
      groupIndex(place.groupIndex),
      groupId(place.groupId),
      groupInnerIndex(place.groupInnerIndex),
      dir(way),
      aligne(alignment),
      resId(kind),
      height(y == kStandard ? 0 : y),
      liftHeight(lift) {
    const GridResDesc& res = Game::TableMgr::GetInstance().GetGridResDesc(resId);
    name = res.name;
    standLength = res.length;
    standWidth = res.width;
    length = along == kStandard ? standLength : along;
    width = across == kStandard ? standWidth : across;
    scaleLength = length / standLength;
    scaleWidth = width / standWidth;
    // A kind modelled 2 wide and 10 long, laid to the right at 3 by 25, gets scaleX 2.5 and scaleZ
    // 1.5.
    scaleX = IsForward() ? scaleWidth : scaleLength;
    scaleZ = IsForward() ? scaleLength : scaleWidth;
}

// Roads run towards -X and -Z, so the position is the maximum corner.
Rect MapGrid::Area() const {
    const Vec2 corner{_position.x, _position.z};
    return {corner - (IsForward() ? Vec2(width, length) : Vec2(length, width)), corner};
}

FinalMapGrid::FinalMapGrid(const MapGrid& last, float across, float along)
    : MapGrid({.groupIndex = kFinishGroupIndex}, GameDefine::None_Grid_ResId, last.dir, across,
              along) {}

MapInfo::MapInfo(int sceneColorId, MapGrids roadGrids, int weatherId, std::string finishKind)
    : weather(weatherId), finalTexture(std::move(finishKind)), mapGrids(std::move(roadGrids)) {
    SetSceneColor(sceneColorId);
}

void MapInfo::SetSceneColor(int sceneColorId) {
    const SceneColorDesc& row = Game::TableMgr::GetInstance().GetSceneColorDesc(sceneColorId);
    skyColor = {row.R / 255.0f, row.G / 255.0f, row.B / 255.0f, 0};
    roadTexture = row.texture;
}
