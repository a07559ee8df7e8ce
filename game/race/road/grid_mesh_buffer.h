#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/race/road/road_item.h"

/// The pool of road tiles, which only grows. A tile is free while it is switched off.
class GridMeshBuffer {
public:
    /// Makes the common kinds in advance.
    GridMeshBuffer();

    /// Switched on; null when there is no template of that kind.
    RoadItem* GetGrid(std::string_view type);

    /// The tile in use that was given this name, if any.
    void FreeGridByName(std::string_view name);
    void FreeGrid(RoadItem& grid) { DoFreeGrid(grid); }

    /// They keep the names that they were given.
    void FreeAll();

    engine::Node& GetRootTrans() const { return *m_MapRoot; }

    /// Logs how many of each kind are free and in use.
    void PrintRuningUsage() const;

private:
    void CreateGridRoot();
    void PreLoadGrid();
    RoadItem* GetFreeGrid(std::string_view type) const;
    RoadItem* CreateGrid(std::string_view type);
    static void SetUsedGrid(RoadItem& grid);
    static void DoFreeGrid(RoadItem& grid);

    std::vector<engine::Ref<RoadItem>> m_DataList;
    engine::Ref<engine::Node> m_MapRoot;
};
