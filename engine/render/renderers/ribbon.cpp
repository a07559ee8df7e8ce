/*
 * Builds soft-edged bands out of quads that join successive points. Lines and trails both refill
 * their own list of points when drawn, giving each a share `along` the band, and hand it to the
 * shared drawing, which shapes and shades by that share. Trails gather marks in late updates, so
 * what they remember does not depend on frames being drawn.
 */
#include "engine/render/renderers/ribbon.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Across the band, in widths from its middle; the outer two are clear.
constexpr float kAcross[] = {-0.62f, -0.38f, 0.38f, 0.62f};
constexpr size_t kAcrossCount = std::size(kAcross);

/// Room for a trail's points is made ahead, for this many a second.
constexpr float kExpectedFrameRate = 64;

}  // namespace

ENGINE_TYPE(Ribbon, Renderer, width, endWidth, color, endColor);
ENGINE_TYPE(LineRenderer, Ribbon, points, materials, shownMaterial);
ENGINE_TYPE(TrailRenderer, Ribbon, lifetime, spacing, flat, material);

void Ribbon::DrawThrough(DrawList& list, std::span<const Point> points,
                         const Material* material) const {
    // One point has no heading, and no quad to end.
    if (points.size() < 2) return;
    std::vector<FlatVertex>& quads = list.Scratch();
    std::array<FlatVertex, kAcrossCount> before, now;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        // Runs from the point before to the point after, so a bend is split evenly between its two
        // pieces. The first and last points use their single neighbour.
        const Vec3 heading =
            points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 facing = point.facing == Vec3{} ? list.view.forward : point.facing;
        const Vec3 side =
            Normalized(glm::cross(heading, facing)) * width * Lerp(1.0f, endWidth, point.along);
        const Color shade = Lerp(kWhite, endColor, point.along);
        for (size_t k = 0; k < kAcrossCount; ++k) {
            // At a width of 0.2 the band is full to 0.076 from its middle and clear at 0.124, so
            // it is half faded at 0.1, its nominal edge.
            const bool outer = k == 0 || k == kAcrossCount - 1;
            now[k] = {point.position + side * kAcross[k],
                      {point.along, kAcross[k] + 0.5f},
                      shade.WithAlpha(outer ? 0 : shade.a).Packed()};
            // Joins this row to the previous one with three quads; the first row has none before
            // it.
            if (i && k) quads.insert(quads.end(), {before[k - 1], before[k], now[k], now[k - 1]});
        }
        before = now;
    }
    Ink ink{.tint = color};
    if (material) {
        ink = {material->texture.get(), color * material->color,
               material->surface == Surface::Additive, material->surface == Surface::Decal};
    }
    list.AddWorldQuads(ink, quads);
}

void LineRenderer::Draw(DrawList& list) {
    m_Points.clear();
    // Shares go by count, not length: five points get 0, 0.25, 0.5, 0.75 and 1. The subtraction is
    // in floating point, so an empty list does not wrap around.
    for (const Vec3& point : points)
        m_Points.push_back({point, {}, m_Points.size() / std::max(points.size() - 1.0f, 1.0f)});
    // An index outside the list draws with the plain colour.
    const bool known = shownMaterial >= 0 && shownMaterial < std::ssize(materials);
    DrawThrough(list, m_Points, known ? materials[shownMaterial].get() : nullptr);
}

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    // Marks from before it was disabled would otherwise be joined to the new place by a long band.
    Clear();
    // A lifetime of 2 makes room for 130 marks; the points need one more for the head.
    m_Marks.reserve(static_cast<size_t>(std::max(lifetime, 0.0f) * kExpectedFrameRate) + 2);
    m_Points.reserve(m_Marks.capacity() + 1);
}

Ribbon::Point TrailRenderer::Head() const {
    return {GetTransform().Position(), flat ? GetTransform().Forward() : Vec3{}};
}

void TrailRenderer::OnLateUpdate() {
    // One expired mark stays, so that the end fades away instead of dropping off.
    while (m_Marks.size() > 1 && Time::Now() - m_Marks[1].time > lifetime)
        m_Marks.erase(m_Marks.begin());
    const Point head = Head();
    // A resting node adds no marks, so its trail shrinks to the last one.
    if (m_Marks.empty() || glm::distance(m_Marks.back().point.position, head.position) >= spacing)
        m_Marks.push_back({head, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
    m_Points.clear();
    for (const Mark& mark : m_Marks) {
        m_Points.push_back(mark.point);
        // The share is age, so the band runs from its old end at up to 1 down to the node. With a
        // lifetime of 2, a mark 0.5 old gets 0.25.
        m_Points.back().along = Clamp01(static_cast<float>(Time::Now() - mark.time) / lifetime);
    }
    // Joins the trail to the node between marks, without storing a mark. A head on the last mark
    // would add a piece of no length.
    if (Point head = Head(); !m_Points.empty() && head.position != m_Points.back().position) {
        head.along = m_Points.back().along;
        m_Points.push_back(head);
    }
    DrawThrough(list, m_Points, material.get());
}

}  // namespace engine
