/*
 * Builds solids out of rings of points. The makers of boxes, extrusions, lathes, lofts and tubes
 * work out a list of cross-sections with equal numbers of points and pass it to Skin, which joins
 * neighbouring rings, closes the ends and turns the result right side out. Faces are added through
 * AddPolygon, which merges touching corners and drops what has no area, so rings may coincide or
 * shrink to a point. Straightened thins out a lathe's profile before any ring is made.
 */
#include "tools/content/models/primitives.h"

#include <numeric>

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kNoArea = 1e-8f;

/// How sharply an outline turns at a corner, positive where it is convex.
float TurnAt(std::span<const Vec3> points, size_t i, Vec3 normal) {
    const size_t n = points.size();
    return glm::dot(
        glm::cross(points[i] - points[(i + n - 1) % n], points[(i + 1) % n] - points[i]), normal);
}

bool IsFlatAndConvex(std::span<const Vec3> points, Vec3 normal) {
    for (size_t i = 0; i < points.size(); ++i)
        if (TurnAt(points, i, normal) < -kNoArea ||
            std::abs(glm::dot(points[i] - points[0], normal)) > 2e-5f)
            return false;
    return true;
}

/// A corner that can be cut off as a triangle with no other corner inside it.
size_t FindEar(std::span<const Vec3> points, Vec3 normal) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
        const auto covers = [&](Vec3 p) {
            const auto beside = [&](Vec3 from, Vec3 to) {
                return glm::dot(glm::cross(to - from, p - from), normal) >= -kNoArea;
            };
            return p != a && p != b && p != c && beside(a, b) && beside(b, c) && beside(c, a);
        };
        if (TurnAt(points, i, normal) > kNoArea && std::ranges::none_of(points, covers)) return i;
    }
    // With no ear found, giving up the first corner still shortens the polygon, so AddPolygon's
    // loop ends.
    return 0;
}

/// Adds any polygon, as several faces if it is warped or concave.
void AddPolygon(Solid& solid, std::vector<Vec3> points, Coat coat) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    // Corners closer than 1e-5 merge first, so a quad with two equal corners, as at the pole of a
    // ball, becomes a triangle.
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (same(points.front(), points.back())) points.pop_back();
    const auto hasArea = [](std::span<const Vec3> p) {
        return glm::length(AreaVector(p)) > kNoArea;
    };
    if (!hasArea(points)) return;

    // Measured once for the whole polygon, so the pieces of a warped quad share a normal. Each
    // round below takes off one corner, and such a quad ends as two triangles.
    const Vec3 normal = glm::normalize(AreaVector(points));
    while (points.size() > 3 && !IsFlatAndConvex(points, normal)) {
        const size_t n = points.size(), ear = FindEar(points, normal);
        const std::vector triangle{points[(ear + n - 1) % n], points[ear], points[(ear + 1) % n]};
        if (hasArea(triangle)) solid.push_back({triangle, normal, coat});
        points.erase(points.begin() + static_cast<ptrdiff_t>(ear));
    }
    if (hasArea(points)) solid.push_back({std::move(points), normal, coat});
}

std::vector<Vec3> Moved(std::vector<Vec3> points, Vec3 offset) {
    for (Vec3& point : points) point += offset;
    return points;
}

std::vector<Vec3> Circle(Vec3 center, Vec3 right, Vec3 up, int sides) {
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side, not a corner, at the bottom: 4 sides start at 45 degrees
        // and make an upright square, with its corners at the radius.
        const float angle =
            2 * engine::kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.push_back(center + right * std::sin(angle) - up * std::cos(angle));
    }
    return points;
}

std::vector<Vec3> LoftSection(const Station& station, float bevel, float taper) {
    const float height = station.top - station.bottom;
    const float side = station.width / 2, roof = side * taper;
    const float shoulder = std::min({bevel, height * 0.45f, roof * 0.9f});
    const float sill = shoulder * 0.5f;
    const Vec2 half[] = {{side - sill, station.bottom},
                         {side, station.bottom + sill},
                         {side, station.bottom + height * 0.5f},
                         {roof, station.top - shoulder},
                         {roof - shoulder * 0.3f, station.top - shoulder * 0.3f},
                         {roof - shoulder, station.top}};
    std::vector<Vec3> points;
    for (const Vec2 p : half) {
        points.emplace_back(p.x, p.y, station.z);
        // The mirrored points go in front, so the loop runs down the left side and up the right.
        // It has 12 points whatever the sizes, as Skin pairs rings point by point.
        points.emplace(points.begin(), -p.x, p.y, station.z);
    }
    return points;
}

/// Replaces the end of a loft by two stations that round it off.
void BevelLastStation(std::vector<Station>& stations, float bevel) {
    const Station end = stations.back(), before = stations[stations.size() - 2];
    const float length = std::abs(end.z - before.z);
    const float size =
        std::min({bevel * 0.6f, (end.top - end.bottom) * 0.25f, end.width * 0.25f, length * 0.4f});
    // Also leaves when both stations share a z, as the length that t is divided by would be 0.
    if (size <= 0) return;
    const float t = size / length;
    // The old end moves back by size and a smaller one takes its place. From z 0 to 2 with a size
    // of 0.06, the end becomes stations at 1.94 and 2, the last 0.12 narrower.
    stations.back() = {std::lerp(end.z, before.z, t), std::lerp(end.bottom, before.bottom, t),
                       std::lerp(end.top, before.top, t), std::lerp(end.width, before.width, t)};
    stations.push_back({end.z, end.bottom + size / 2, end.top - size, end.width - size * 2});
}

}  // namespace

Solid Skin(std::span<const Ring> rings) {
    Solid solid;
    const std::vector<Vec3>& first = rings.front().points;
    // A profile that returns to its start gives equal points here and gets no end faces, since its
    // last strip closes it.
    const bool needsEnds = first != rings.back().points;
    if (needsEnds) AddPolygon(solid, {first.rbegin(), first.rend()}, rings.front().coat);
    for (size_t r = 1; r < rings.size(); ++r) {
        const std::vector<Vec3>&from = rings[r - 1].points, &to = rings[r].points;
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            AddPolygon(solid, {from[i], from[next], to[next], to[i]}, rings[r].coat);
        }
    }
    if (needsEnds) AddPolygon(solid, rings.back().points, rings.back().coat);

    // Over a closed solid this sum has the sign of its volume, so a negative one means that the
    // faces look inwards. Makers can therefore list their rings in either direction.
    float volume = 0;
    for (const Face& face : solid) volume += glm::dot(face.corners[0], AreaVector(face.corners));
    if (volume < 0) std::ranges::for_each(solid, TurnInsideOut);
    return solid;
}

std::vector<Vec3> Inset(std::span<const Vec3> outline, float distance) {
    const Vec3 normal = glm::normalize(AreaVector(outline));
    const auto inwards = [&](size_t edge) {
        const size_t n = outline.size();
        return glm::normalize(glm::cross(normal, outline[(edge + 1) % n] - outline[edge % n]));
    };
    std::vector<Vec3> result;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = inwards(i + outline.size() - 1), b = inwards(i);
        // Moves the corner so that both its edges shift by the distance: a square's lower left
        // corner at (0, 0) goes to (0.1, 0.1) for 0.1. The floor of 0.3 limits how far a sharp
        // corner moves.
        result.push_back(outline[i] + (a + b) * distance / std::max(1 + glm::dot(a, b), 0.3f));
    }
    return result;
}

std::vector<Vec3> ChamferedRectangle(Vec3 center, Vec2 size, float chamfer) {
    const float x = size.x / 2, z = size.y / 2, c = std::min({chamfer, x, z});
    return Moved({{x, 0, z - c},
                  {x - c, 0, z},
                  {c - x, 0, z},
                  {-x, 0, z - c},
                  {-x, 0, c - z},
                  {c - x, 0, -z},
                  {x - c, 0, -z},
                  {x, 0, c - z}},
                 center);
}

Solid MakeBox(Vec3 size, float bevel, Vec2 taper, Coat coat) {
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const auto ring = [&](float height, float inset) {
        const Vec2 scale = glm::mix(Vec2(1), taper, height / size.y);
        const Vec2 extent = glm::max(Vec2(size.x, size.z) * scale - 2 * inset, Vec2(0));
        // End rings are inset and have square corners; middle rings are full size with corners cut
        // by the bevel. For a base of 2 by 2 and a bevel of 0.1, the end corner (0.9, 0.9) meets
        // (1, 0.9) and (0.9, 1) in a triangle.
        return Ring{ChamferedRectangle({0, height - size.y / 2, 0}, extent, bevel - inset), coat};
    };
    return Skin(
        std::vector{ring(0, bevel), ring(bevel, 0), ring(size.y - bevel, 0), ring(size.y, bevel)});
}

Solid MakeExtrusion(std::span<const Vec2> outline, float depth, float bevel, Coat coat) {
    std::vector<Vec3> edge;
    for (const Vec2 point : outline) edge.emplace_back(point, 0);
    const std::vector<Vec3> cap = Inset(edge, bevel);
    const auto ring = [&](const std::vector<Vec3>& points, float z) {
        return Ring{Moved(points, {0, 0, z}), coat};
    };
    const float half = depth / 2, inner = std::max(half - bevel, 0.0f);
    return Skin(
        std::vector{ring(cap, -half), ring(edge, -inner), ring(edge, inner), ring(cap, half)});
}

std::vector<LathePoint> Straightened(std::span<const LathePoint> profile, float tolerance) {
    float largest = 0;
    for (const LathePoint& point : profile) largest = std::max(largest, point.radius);
    const float reach = tolerance * largest;
    const auto at = [&](size_t i) { return Vec2{profile[i].radius, profile[i].z}; };
    // How far the points between two that stay stray from the line between them.
    const auto strays = [&](size_t from, size_t to) {
        const Vec2 along = at(to) - at(from);
        const float length = glm::length(along);
        float farthest = 0;
        for (size_t i = from + 1; i < to; ++i) {
            const Vec2 offset = at(i) - at(from);
            farthest = std::max(
                farthest, length > 0 ? std::abs(offset.x * along.y - offset.y * along.x) / length
                                     : glm::length(offset));
        }
        return farthest;
    };
    std::vector<size_t> kept(profile.size());
    std::iota(kept.begin(), kept.end(), 0);
    for (;;) {
        size_t best = 0;
        float straightest = reach;
        for (size_t k = 1; k + 1 < kept.size(); ++k) {
            // A strip takes its coat from its far end, so removing this point would carry the next
            // coat back over its strip.
            if (profile[kept[k]].coat != profile[kept[k + 1]].coat) continue;
            // Measured on the original points, dropped ones included, so small errors do not add
            // up. The straightest point goes first and the rest are measured again.
            if (const float stray = strays(kept[k - 1], kept[k + 1]); stray <= straightest) {
                straightest = stray;
                best = k;
            }
        }
        if (best == 0) break;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(best));
    }
    std::vector<LathePoint> result;
    for (const size_t i : kept) result.push_back(profile[i]);
    return result;
}

Solid MakeLathe(std::span<const LathePoint> profile, int sides, float bevel) {
    std::vector<Ring> rings;
    const auto add = [&](float radius, float z, Coat coat) {
        rings.push_back({Circle({0, 0, z}, {radius, 0, 0}, {0, radius, 0}, sides), coat});
    };
    // Takes the sign of the profile's direction, so end bevels lead towards the middle either way.
    // A cylinder of radius 1 from z -1 to 1 with bevel 0.1 gets radii 0.9, 1, 1 and 0.9 at z -1,
    // -0.9, 0.9 and 1.
    const float inwards = std::copysign(bevel, profile.back().z - profile.front().z);
    for (const LathePoint& point : profile) {
        const bool isFirst = &point == &profile.front(), isLast = &point == &profile.back();
        if (isFirst) add(point.radius - bevel, point.z, point.coat);
        add(point.radius, point.z + (isFirst ? inwards : isLast ? -inwards : 0), point.coat);
        if (isLast) add(point.radius - bevel, point.z, point.coat);
    }
    return Skin(rings);
}

Solid MakeLoft(std::span<const Station> stations, float bevel, float taper, Coat coat) {
    std::vector<Station> rounded(stations.begin(), stations.end());
    // The second reversal restores the order once both ends have been rounded.
    for (int end = 0; end < 2; ++end) {
        BevelLastStation(rounded, bevel);
        std::ranges::reverse(rounded);
    }
    std::vector<Ring> rings;
    for (const Station& station : rounded)
        rings.push_back({LoftSection(station, bevel, taper), coat});
    return Skin(rings);
}

Solid MakeTube(std::span<const Vec3> path, float radius, int sides, Coat coat) {
    std::vector<Ring> rings;
    Vec3 right{0.8f, 0.01f, 0.6f};  // Any direction that no tube is likely to start in.
    for (size_t i = 0; i < path.size(); ++i) {
        // At the path's two ends one of these directions comes from a zero vector, so this counts
        // on engine::Normalized giving zero there, which leaves the only segment to set the
        // direction.
        const Vec3 arriving = engine::Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 leaving = engine::Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // Halves the bend, so that both segments share this ring. A path must not turn straight
        // back, as the sum would then be zero.
        const Vec3 along = glm::normalize(arriving + leaving);
        // Carries the previous ring's direction on, less its share along the path, so that
        // neighbouring rings do not twist against each other.
        right = glm::normalize(right - along * glm::dot(right, along));
        rings.push_back(
            {Circle(path[i], right * radius, glm::cross(along, right) * radius, sides), coat});
    }
    return Skin(rings);
}

}  // namespace content
