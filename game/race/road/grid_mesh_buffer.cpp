/*
 * Lends road tiles out and takes them back by switching their nodes on and off, so that laying
 * road seldom has to create one. The active flag is the only record of use: GetGrid looks for an
 * inactive tile of the kind, creates one if there is none, and switches it on. Tiles stay in the
 * list after they are freed.
 */
#include "game/race/road/grid_mesh_buffer.h"

#include <map>

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "game/race/resource_mgr.h"

using namespace engine;

namespace {

// Kinds with the number of tiles to make at the start, 78 in all.
constexpr std::pair<const char*, int> m_PreLoadDict[] = {
    {"lu01", 18},  {"lu02", 5},   {"lu02_r", 5}, {"lu03", 5},   {"lu03_r", 5},
    {"lu04", 5},   {"lu04_r", 5}, {"lu05", 5},   {"lu05_r", 5}, {"lu06", 5},
    {"lu06_r", 5}, {"lu07", 5},   {"lu07_r", 5}};

bool IsInUse(const RoadItem& grid) { return grid.GetNode().IsActiveSelf(); }

}  // namespace

GridMeshBuffer::GridMeshBuffer() {
    // The root comes first, because each tile is created under it.
    CreateGridRoot();
    PreLoadGrid();
}

void GridMeshBuffer::CreateGridRoot() { m_MapRoot = Node::Create("MapRoot"); }

void GridMeshBuffer::PreLoadGrid() {
    for (const auto& [kind, count] : m_PreLoadDict)
        for (int i = 0; i < count; ++i) CreateGrid(kind);
}

RoadItem* GridMeshBuffer::GetGrid(std::string_view type) {
    RoadItem* grid = GetFreeGrid(type);
    if (!grid) grid = CreateGrid(type);
    if (grid) SetUsedGrid(*grid);
    return grid;
}

void GridMeshBuffer::FreeGridByName(std::string_view name) {
    // Asks for use as well as name: after FreeAll a free tile may still carry the name of one that
    // is now laid.
    for (RoadItem* grid : m_DataList)
        if (IsInUse(*grid) && grid->GetNode().name == name) return DoFreeGrid(*grid);
}

void GridMeshBuffer::SetUsedGrid(RoadItem& grid) { grid.GetNode().SetActive(true); }

void GridMeshBuffer::DoFreeGrid(RoadItem& grid) {
    grid.GetNode().SetActive(false);
    // Gives back the kind as the name, so the tile no longer answers to the one it had on the
    // road.
    grid.GetNode().name = grid.type;
}

void GridMeshBuffer::FreeAll() {
    for (RoadItem* grid : m_DataList) grid->GetNode().SetActive(false);
}

void GridMeshBuffer::PrintRuningUsage() const {
    std::map<std::string, int> AvailDict, InvailDict;
    for (const RoadItem* grid : m_DataList) ++(IsInUse(*grid) ? InvailDict : AvailDict)[grid->type];

    for (const char* line : {"\n", "\n", "空闲中："}) Console::Info(line);
    for (const auto& [kind, count] : AvailDict)
        Console::Info(Format("Grid种类：{0} — 空闲中 数量：{1}", kind, count));
    for (const char* line : {"\n", "使用中："}) Console::Info(line);
    for (const auto& [kind, count] : InvailDict)
        Console::Info(Format("Grid种类：{0} — 使用中 数量：{1}", kind, count));
}

RoadItem* GridMeshBuffer::GetFreeGrid(std::string_view type) const {
    for (RoadItem* grid : m_DataList)
        if (!IsInUse(*grid) && grid->type == type) return grid;
    return nullptr;
}

RoadItem* GridMeshBuffer::CreateGrid(std::string_view type) {
    RoadItem* grid = ResourceMgr::LoadRoad(type, m_MapRoot);
    // A new tile enters the pool switched off, so preloading shows nothing and GetGrid treats new
    // and reused tiles alike. A failed load is not stored, which is why the loops over the list
    // test no entry for null.
    if (grid) DoFreeGrid(*m_DataList.emplace_back(grid));
    return grid;
}
