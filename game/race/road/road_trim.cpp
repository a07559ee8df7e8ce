#include "game/race/road/road_trim.h"

#include "engine/base/describe.h"
#include "engine/render/draw_list.h"

using namespace engine;

namespace {

constexpr float kKerbWidth = 0.24f;
constexpr float kDashWidth = 0.16f;
constexpr float kDashLength = 1.3f;
constexpr float kDashPeriod = 3;

/// Whether whatever lies wholly past the fog's end cannot be seen: the fog is like the sky where it
/// is thickest, and no screen shader reads the depth that a far thing would leave.
bool FarThingsAreLost(const View& view) { return view.fogIsSky && !view.reworked; }

bool IsWhollyPastTheFog(const View& view, const Bounds& bounds, const Mat4& toWorld) {
    const Vec4 fog = view.fog * toWorld;
    return glm::dot(fog, Vec4(bounds.Center(), 1)) -
               glm::dot(glm::abs(Vec3(fog)), bounds.Size() * 0.5f) >=
           1;
}

}  // namespace

ENGINE_TYPE(RoadTrim, Renderer, kerb, dash, ornaments, paint, dashPaint);

void RoadTrim::Lay(const MapGrid& grid, const MapGrid& before) {
    m_Area = grid.Area();
    m_Before = before.roadTrans ? before.Area() : Rect{};
    m_After = {};
    m_Along = grid.IsForward() ? 1 : 0;
    m_Height = grid.height;
    m_CornerLength = 0;
}

void RoadTrim::LeadInto(const MapGrid& next, bool isFinish) {
    if (isFinish) {
        // The finish is wider than any road, so the whole end opens.
        m_After = m_Area;
        m_After.max[m_Along] = m_Area.min[m_Along];
    } else if (next.roadTrans) {
        m_After = next.Area();
        if (next.IsForward() != (m_Along == 1)) m_CornerLength = next.width;
    }
}

void RoadTrim::Draw(DrawList& list) {
    const Mat4 toWorld = GetTransform().Matrix();
    // Islands and clouds lie about the road all the way out to the horizon, far past the fog.
    const bool farAreLost =
        FarThingsAreLost(list.view) && (!paint || (paint->fogged && paint->IsOpaque()));
    for (const std::shared_ptr<Mesh>& ornament : ornaments) {
        if (!ornament) continue;
        if (farAreLost && IsWhollyPastTheFog(list.view, ornament->GetBounds(), toWorld)) continue;
        list.AddMesh(*ornament, {&paint, 1}, toWorld);
    }

    const Bounds whole{{m_Area.min.x, m_Height, m_Area.min.y},
                       {m_Area.max.x, m_Height + kKerbWidth, m_Area.max.y}};
    if (!list.view.Sees(whole, Mat4(1))) return;
    for (int side = 0; kerb && side < 4; ++side) DrawKerb(list, side / 2, side % 2);
    if (dash) DrawDashes(list);
}

void RoadTrim::DrawKerb(DrawList& list, int axis, bool farSide) const {
    const auto draw = [&](Rect area) { list.AddMesh(*kerb, {&paint, 1}, StretchedOver(area)); };
    const int across = 1 - axis;
    Rect line = m_Area;
    if (farSide)
        line.max[across] = line.min[across] + kKerbWidth;
    else
        line.min[across] = line.max[across] - kKerbWidth;

    const Rect& neighbour = farSide ? m_After : m_Before;
    const bool opens =
        neighbour != Rect{} && (farSide ? neighbour.max[across] == m_Area.min[across]
                                        : neighbour.min[across] == m_Area.max[across]);
    if (!opens) return draw(line);

    // It reaches into the opening as far as the neighbour's kerbs, which closes the inner corners.
    Rect first = line, second = line;
    first.max[axis] = neighbour.min[axis] + kKerbWidth;
    second.min[axis] = neighbour.max[axis] - kKerbWidth;
    if (neighbour.min[axis] > line.min[axis]) draw(first);
    if (neighbour.max[axis] < line.max[axis]) draw(second);
}

void RoadTrim::DrawDashes(DrawList& list) const {
    Rect mark{m_Area.Center() - kDashWidth / 2, m_Area.Center() + kDashWidth / 2};
    const float end = m_Area.min[m_Along] + m_CornerLength;
    for (float at = m_Area.max[m_Along] - (kDashPeriod - kDashLength) / 2; at - kDashLength > end;
         at -= kDashPeriod) {
        mark.max[m_Along] = at;
        mark.min[m_Along] = at - kDashLength;
        list.AddMesh(*dash, {&dashPaint, 1}, StretchedOver(mark));
    }
}

Mat4 RoadTrim::StretchedOver(Rect area) const {
    const Vec2 size = area.Size();
    return ComposeMatrix({area.min.x, m_Height, area.min.y}, kNoRotation, {size.x, 1, size.y});
}
