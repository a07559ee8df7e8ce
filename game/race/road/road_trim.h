#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/race/road/map_grid.h"

/// What a tile shows beside its slab, untouched by the road's texture: a kerb around it that opens
/// to its neighbours, dashes down its middle, and ornaments. Kerb and dashes keep their size
/// however the tile is stretched.
class RoadTrim final : public engine::Renderer {
public:
    static void Describe(engine::TypeBuilder<RoadTrim>& type);

    /// Its tile was laid as `grid`, after `before`. Until LeadInto the road ends with it.
    void Lay(const MapGrid& grid, const MapGrid& before);
    void LeadInto(const MapGrid& next, bool isFinish);

    void Draw(engine::DrawList& list) override;

    // Each of these may be left out. The first two are one unit square, from the origin to +X, +Z.
    std::shared_ptr<engine::Mesh> kerb;
    std::shared_ptr<engine::Mesh> dash;
    /// In the tile's own space. Each is left out by its own bounds wherever it is out of sight or
    /// wholly past the end of a fog of the sky's colour, so things that lie apart are best given as
    /// separate ornaments.
    std::vector<std::shared_ptr<engine::Mesh>> ornaments;

    std::shared_ptr<engine::Material> paint;  ///< Of kerb and ornaments.
    std::shared_ptr<engine::Material> dashPaint;

private:
    void DrawKerb(engine::DrawList& list, int axis, bool farSide) const;
    void DrawDashes(engine::DrawList& list) const;
    engine::Mat4 StretchedOver(engine::Rect area) const;

    // In the world's X and Z. A neighbour that is missing, or a gap, is an empty rectangle.
    engine::Rect m_Area, m_Before, m_After;
    int m_Along = 0;  ///< The axis of these that the tile runs along.
    float m_Height = 0;
    float m_CornerLength = 0;  ///< How much of its end is a turn.
};
