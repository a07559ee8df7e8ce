/*
 * Draws a mesh into a picture in software: it finds the nearest triangle at each pixel, then
 * shades it or the ground behind it. RenderPortrait frames a View and gives it to a Studio, whose
 * construction rasterises the mesh once for the camera and once for each light, then measures the
 * shadow on the floor. After that the picture is filled block by block from these stored results.
 * A View has to be framed before it is used for drawing, and the mesh must outlive the Studio,
 * which keeps a reference to it.
 */
#include "tools/content/models/portrait.h"

#include <array>
#include <limits>

#include "tools/content/models/solid.h"

namespace content {
namespace {

using engine::MeshData;
using engine::MeshVertex;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kBlockSize = 3;
constexpr float kFill = 0.92f;           ///< Of the picture's width or height.
constexpr float kCameraDistance = 4.5f;  ///< In diagonals of the model.
constexpr int kSkyLights = 28;
constexpr int kSunLights = 6;
constexpr int kShadowMapSize = 160;
constexpr float kShadowOpacity = 0.62f;
const Vec3 kSunDirection = glm::normalize(Vec3{-0.28f, 0.82f, 0.5f});
const Vec3 kSunColor{0.41f, 0.4f, 0.36f};
const Vec3 kSkyColor{0.45f, 0.45f, 0.46f};
const Vec3 kBounceColor{0.25f, 0.25f, 0.3f};
const Vec3 kShadowColor{0.03f, 0.04f, 0.16f};

/// Looks at a point from a direction, with or without perspective.
struct View {
    // Needs a direction of length 1 that is not straight up or down, as its cross product with kUp
    // would then have no length.
    View(Vec3 target, Vec3 towardsEye, float perspective)
        : target(target),
          forward(-towardsEye),
          right(glm::normalize(glm::cross(engine::kUp, forward))),
          up(glm::cross(forward, right)),
          perspective(perspective) {}

    /// Pixels from the top left, and a depth that is linear across the picture.
    Vec3 Project(Vec3 point) const {
        const Vec3 p = point - target;
        // Up is negated because picture rows run downwards. With the eye 10 away, a point 10
        // behind the target is scaled by 1 / (1 + 10 * 0.1), to half its size.
        const Vec3 seen = Vec3{glm::dot(p, right), -glm::dot(p, up), glm::dot(p, forward)} *
                          Foreshortening(point);
        return {Vec2(seen) * scale + origin, seen.z};
    }

    float Foreshortening(Vec3 point) const {
        return 1 / (1 + glm::dot(point - target, forward) * perspective);
    }

    Vec3 GroundUnder(Vec2 pixel) const {
        // Undoes Project: finds the point in the plane through the target, then follows its ray to
        // y = 0. A level ray would divide by zero.
        const Vec2 seen = (pixel - origin) / scale;
        const Vec3 across = right * seen.x - up * seen.y;
        const Vec3 from = target + across, direction = forward + across * perspective;
        return from - direction * (from.y / direction.y);
    }

    /// Centres the mesh in a picture and makes it as large as `fill` and `maxScale` allow.
    void Frame(const MeshData& mesh, Vec2 size, float fill, float maxScale) {
        Extent seen;
        // Project has to run with the initial scale of 1 and origin of 0 here, so a view is framed
        // once. In a 900 by 600 picture at fill 0.92, a mesh seen as 3 by 1 has room for scales of
        // 276 and 552, and takes 276.
        for (const MeshVertex& vertex : mesh.vertices) seen.Add(Project(vertex.position));
        const Vec2 room = size * fill / Vec2(seen.Size());
        scale = std::min({room.x, room.y, maxScale});
        origin = size / 2.0f - Vec2(seen.Center()) * scale;
    }

    Vec3 target, forward, right, up;
    float perspective;  ///< One over the eye's distance; 0 for parallel rays.
    float scale = 1;
    Vec2 origin{};
};

/// What a view sees nearest at each pixel.
class Raster {
public:
    struct Sample {
        float depth = std::numeric_limits<float>::max();
        int triangle = -1;  ///< Its place in the mesh's indices.
    };

    Raster(const MeshData& mesh, const View& view, int width, int height)
        : m_Width(width), m_Height(height), m_Samples(static_cast<size_t>(width) * height) {
        for (int i = 0; i < std::ssize(mesh.indices); i += 3) Draw(Corners(mesh, view, i), i);
    }

    Sample At(int x, int y) const {
        // Outside the picture nothing is seen, at the greatest depth, so light reaches points
        // beyond a shadow map.
        return x < 0 || y < 0 || x >= m_Width || y >= m_Height ? Sample{}
                                                               : m_Samples[y * m_Width + x];
    }

    static std::array<Vec3, 3> Corners(const MeshData& mesh, const View& view, int triangle) {
        const auto at = [&](int i) {
            return view.Project(mesh.vertices[mesh.indices[triangle + i]].position);
        };
        return {at(0), at(1), at(2)};
    }

    /// For each corner, twice the signed area between a pixel's centre and the opposite edge.
    static Vec3 Weights(const std::array<Vec3, 3>& corners, int x, int y) {
        // The three add up to twice the triangle's area, so dividing by their sum gives each
        // corner's share. None is negative inside a triangle that Draw accepts.
        const Vec2 p = Vec2(x, y) + 0.5f;
        const auto area = [&](Vec2 a, Vec2 b) {
            return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
        };
        return {area(corners[1], corners[2]), area(corners[2], corners[0]),
                area(corners[0], corners[1])};
    }

private:
    void Draw(const std::array<Vec3, 3>& corners, int triangle) {
        const auto& [a, b, c] = corners;
        // The z of the product is twice the area in square pixels. This drops faces turned away
        // and slivers, and keeps the division below from meeting a sum of 0.
        if (glm::cross(b - a, c - a).z < 1e-3f) return;
        const glm::ivec2 low = glm::max(Vec2(glm::min(glm::min(a, b), c)), Vec2(0));
        const glm::ivec2 high =
            glm::min(Vec2(glm::max(glm::max(a, b), c)), Vec2(m_Width - 1, m_Height - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 w = Weights(corners, x, y);
                if (w.x < 0 || w.y < 0 || w.z < 0) continue;
                // Depth is linear across the picture, so it needs no correction for perspective.
                // On a tie the earlier triangle stays.
                const float depth = glm::dot(w, Vec3{a.z, b.z, c.z}) / (w.x + w.y + w.z);
                Sample& sample = m_Samples[y * m_Width + x];
                if (depth < sample.depth) sample = {depth, triangle};
            }
        }
    }

    int m_Width, m_Height;
    std::vector<Sample> m_Samples;
};

/// Lights spread over a cap of the sky, each with a shadow map: together they cast soft shadows.
class LightCluster {
public:
    LightCluster(const MeshData& mesh, Vec3 axis, float spreadDegrees, int count) {
        constexpr float kGoldenAngle = 2.399963f;
        const engine::Quat turn = engine::LookAlong(axis, engine::kRight);
        for (int i = 0; i < count; ++i) {
            const auto n = static_cast<float>(i);
            // Equal steps in z cut a sphere into bands of equal area, so the lights are spread
            // evenly. The half step keeps the first off the axis, by about 10 degrees for the sky,
            // since a View cannot look straight down.
            const float z = std::lerp(1.0f, std::cos(engine::Radians(spreadDegrees)),
                                      (n + 0.5f) / static_cast<float>(count));
            const Vec2 around =
                Vec2{std::cos(n * kGoldenAngle), std::sin(n * kGoldenAngle)} * std::sqrt(1 - z * z);
            View view({}, turn * Vec3(around, z), 0);
            view.Frame(mesh, Vec2(kShadowMapSize), 1, std::numeric_limits<float>::max());
            m_Lights.push_back({view, Raster(mesh, view, kShadowMapSize, kShadowMapSize)});
        }
    }

    /// The share of the light falling on a surface that the model does not block.
    float Reach(Vec3 point, Vec3 normal) const {
        float arriving = 0, total = 0;
        for (const auto& [view, depths] : m_Lights) {
            const float weight = -glm::dot(normal, view.forward);
            if (weight <= 0) continue;
            // Moved out by 1.5 shadow map pixels, so that a surface does not shade itself through
            // the map's coarse depths.
            const Vec3 seen = view.Project(point + normal * (1.5f / view.scale));
            total += weight;
            if (seen.z <= depths.At(static_cast<int>(seen.x), static_cast<int>(seen.y)).depth)
                arriving += weight;
        }
        return total > 0 ? arriving / total : 0;
    }

private:
    struct Light {
        View view;
        Raster depths;
    };
    std::vector<Light> m_Lights;
};

/// How dark the ground is across the picture: measured on a coarse grid, then smoothed.
class FloorShade {
public:
    FloorShade(const View& view, const LightCluster& sky, Vec2 size)
        : m_Step(size / Vec2(kCells - 1)) {
        for (int y = 0; y < kCells; ++y) {
            for (int x = 0; x < kCells; ++x) {
                const float blocked =
                    1 - sky.Reach(view.GroundUnder(Vec2(x, y) * m_Step), engine::kUp);
                // The shadow fades from full at 10 cells inside the grid to none at 2, so it does
                // not end abruptly at the picture's edge. Less than 12 percent blocked counts as
                // lit.
                const int toEdge = std::min({x, y, kCells - 1 - x, kCells - 1 - y});
                m_Grid[y][x] = glm::smoothstep(0.12f, 0.9f, blocked) *
                               glm::smoothstep(2.0f, 10.0f, static_cast<float>(toEdge));
            }
        }
        // Each pass smooths along one direction and swaps the axes, so the passes must be even in
        // number: four smooth twice each way and leave the grid upright.
        for (int pass = 0; pass < 4; ++pass) BlurAndTranspose();
    }

    float At(Vec2 pixel) const {
        const Vec2 place = pixel / m_Step, t = glm::fract(place);
        const glm::ivec2 cell = glm::min(glm::ivec2(place), kCells - 2);
        const auto row = [&](int y) {
            return std::lerp(m_Grid[y][cell.x], m_Grid[y][cell.x + 1], t.x);
        };
        return std::lerp(row(cell.y), row(cell.y + 1), t.y);
    }

private:
    static constexpr int kCells = 96;

    void BlurAndTranspose() {
        const auto before = m_Grid;
        // The outermost cells are skipped, which loses nothing, as the fade has made them 0.
        for (int y = 1; y < kCells - 1; ++y)
            for (int x = 1; x < kCells - 1; ++x)
                m_Grid[x][y] = (before[y][x - 1] + before[y][x] + before[y][x + 1]) / 3;
    }

    Vec2 m_Step;
    std::array<std::array<float, kCells>, kCells> m_Grid{};
};

engine::Pixel ToPixel(Vec4 color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(engine::Clamp01(value) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

class Studio {
public:
    Studio(const MeshData& mesh, const View& view, glm::ivec2 size)
        : m_Mesh(mesh),
          m_View(view),
          m_Raster(mesh, view, size.x, size.y),
          m_Sky(mesh, engine::kUp, 80, kSkyLights),
          m_Sun(mesh, kSunDirection, 9, kSunLights),
          m_Shadow(view, m_Sky, size) {}

    /// Draws a square of pixels. Light changes slowly, so each triangle in it is shaded only once.
    void DrawBlock(engine::ImageData& image, int left, int top) {
        m_Shaded.clear();
        for (int y = top; y < std::min(top + kBlockSize, image.height); ++y) {
            for (int x = left; x < std::min(left + kBlockSize, image.width); ++x) {
                // Ground has triangle -1 and is looked up the same way, so a block shades it only
                // once too.
                const int triangle = m_Raster.At(x, y).triangle;
                auto known = std::ranges::find(m_Shaded, triangle, &Shade::triangle);
                if (known == m_Shaded.end())
                    known = m_Shaded.insert(
                        known,
                        {triangle, ToPixel(triangle < 0 ? Ground(x, y) : Surface(triangle, x, y))});
                image.At(x, y) = known->pixel;
            }
        }
    }

private:
    struct Shade {
        int triangle;
        engine::Pixel pixel;
    };

    Vec4 Ground(int x, int y) const {
        return {kShadowColor, kShadowOpacity * m_Shadow.At(Vec2(x, y))};
    }

    Vec4 Surface(int triangle, int x, int y) const {
        const Vec3 weights = Raster::Weights(Raster::Corners(m_Mesh, m_View, triangle), x, y);
        Vec3 point{}, color{}, normal{};
        float total = 0;
        for (int i = 0; i < 3; ++i) {
            const MeshVertex& vertex = m_Mesh.vertices[m_Mesh.indices[triangle + i]];
            // The weights hold in the picture. Scaling them by the corner's foreshortening makes
            // them hold on the surface in perspective.
            const float weight = weights[i] * m_View.Foreshortening(vertex.position);
            point += vertex.position * weight;
            color += Vec3(vertex.color & 255, vertex.color >> 8 & 255, vertex.color >> 16 & 255) *
                     weight;
            // The last corner's normal stands for the whole triangle, so shading is flat.
            normal = vertex.normal;
            total += weight;
        }
        point /= total;
        color /= total * 255;
        // With a zero normal no light is worked out, and the colour goes out as it is.
        if (normal == Vec3{}) return {color, 1};

        const float sun =
            std::max(glm::dot(normal, kSunDirection), 0.0f) * m_Sun.Reach(point, normal);
        const float sky = m_Sky.Reach(point, normal) * (0.9f + 0.1f * normal.y);
        // The eye's direction is taken as the same across the picture. The shine below scales with
        // the sun that arrives, so places in shadow have none.
        const Vec3 halfway = glm::normalize(kSunDirection - m_View.forward);
        const float gloss = 0.2f * sun * std::pow(std::max(glm::dot(normal, halfway), 0.0f), 14.0f);
        return {
            glm::min(color * (kBounceColor + kSkyColor * sky + kSunColor * sun) + gloss, Vec3(1)),
            1};
    }

    const MeshData& m_Mesh;
    View m_View;
    Raster m_Raster;
    LightCluster m_Sky, m_Sun;
    // Built from m_Sky, so it has to be declared after it.
    FloorShade m_Shadow;
    std::vector<Shade> m_Shaded;
};

}  // namespace

engine::ImageData RenderPortrait(const MeshData& mesh, const PortraitOptions& options) {
    const engine::Bounds bounds = mesh.MeasureBounds();
    const Vec3 towardsEye = engine::FromEuler({-options.pitch, -options.yaw, 0}) * engine::kForward;
    View view(bounds.Center(), towardsEye, 1 / (kCameraDistance * glm::length(bounds.Size())));
    const Vec2 size(options.width, options.height);
    // leastSpan caps the scale: a span of 5 in 900 pixels allows 180 pixels a unit. The floor of
    // 0.001 avoids a division by zero and makes the cap for 0 too high to matter for models of
    // ordinary size.
    view.Frame(mesh, size, kFill, size.x / std::max(options.leastSpan, 1e-3f));

    Studio studio(mesh, view, size);
    engine::ImageData image(options.width, options.height);
    for (int y = 0; y < image.height; y += kBlockSize)
        for (int x = 0; x < image.width; x += kBlockSize) studio.DrawBlock(image, x, y);
    return image;
}

}  // namespace content
