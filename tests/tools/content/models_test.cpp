/*
 * Checks the modelling code on shapes small enough to work out by hand. Model turns YAML text into
 * a triangle mesh, which Volume and IsWatertight then measure by way of ForEachTriangle. The car
 * tests build a CarModel from YAML instead, and the test of mistakes runs a whole content build,
 * since it needs the file and line in the errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/support/built_content.h"
#include "tools/content/models/car_model.h"
#include "tools/content/models/portrait.h"
#include "tools/content/models/primitives.h"
#include "tools/content/yaml.h"

namespace content {
namespace {

using engine::MeshData;
using engine::Vec3;

MeshData Model(const std::string& parts) {
    const engine::Value yaml = ParseYaml(parts, "test.model.yaml");
    return Triangulate(Modeller().Build(Entry(yaml)));
}

// Hands over a triangle's three corner positions and its first vertex, whose colour stands for the
// whole triangle.
template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) {
            return mesh.vertices[mesh.indices[i + corner]].position;
        };
        visit(std::array{at(0), at(1), at(2)}, mesh.vertices[mesh.indices[i]]);
    }
}

/// Negative for a mesh that is inside out.
float Volume(const MeshData& mesh) {
    float volume = 0;
    ForEachTriangle(mesh, [&](const auto& corners, const auto&) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. Parts outside the mesh cancel out, so where the origin lies makes no
        // difference once the mesh is closed.
        volume += glm::dot(corners[0], AreaVector(corners)) / 6;
    });
    return volume;
}

/// Whether every edge is shared with a triangle that runs along it the other way.
bool IsWatertight(const MeshData& mesh) {
    // Keyed by the exact positions of an edge's two ends, not by vertex indices, so that vertices
    // split for their colour or normal still match. A corner that lies in the middle of a
    // neighbour's edge leaves both unbalanced.
    std::map<std::array<float, 6>, int> balance;
    ForEachTriangle(mesh, [&](const auto& corners, const auto&) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = corners[i], b = corners[(i + 1) % 3];
            // An edge from a to b adds 1 to ab and takes 1 from ba; a neighbour that runs from b
            // to a undoes both.
            ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
            --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    });
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Models, FormsAreClosedAndFaceOutwards) {
    // A taper of 0 makes a pyramid, 27 / 3 = 9, and a bevel of half the box leaves an octahedron,
    // 1/6. A round form with 4 sides has a square section of twice the radius squared: the ring
    // gives (8 - 2) * 1 = 6, and the tube, 5 long, gives 10.
    const struct {
        const char* parts;
        // The two extrusions list the same L in opposite directions, and both must face outwards.
        // The first cut box is half inside the other, so 8 - 0.5 is left; the cylinder goes right
        // through, which takes 0.5 * 2.
        float volume;
    } cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 3, taper: 0}", 9},
        {"{box: 1, bevel: 0.5}", 1 / 6.0f},
        {"{box: 1, at: [2, 0, 0], mirror: x}", 2},
        {"{box: 1, repeat: {count: 3, at: [0, 2, 0]}}", 3},
        {"{cylinder: [1, 3], sides: 4, axis: x}", 6},
        {"{ring: [1, 2, 1], sides: 4}", 6},
        {"{tube: [[0, 0, 0], [0, 3, 4]], radius: 1, sides: 4}", 10},
        {"{loft: [[1, 0, 1, 2], [-1, 0, 3, 2]]}", 8},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2, axis: y}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2}", 6},
        {"[{box: 2}, {box: 1, at: [0, 1, 0], cut: '#000'}]", 7.5f},
        {"[{box: 2}, {cylinder: [0.5, 9], sides: 4, cut: '#000'}]", 7},
    };
    for (const auto& c : cases) {
        const MeshData mesh = Model(c.parts);
        EXPECT_NEAR(Volume(mesh), c.volume, 1e-3f) << c.parts;
        EXPECT_TRUE(IsWatertight(mesh)) << c.parts;
    }
}

TEST(Models, PaintColoursOnlyWhatItEnclosesAndLeavesNoCracks) {
    // The box runs from -1 to 1. A slab 0.5 wide crosses four of its faces, each 2 long, for an
    // area of 4, and only the top counts when facing up. No face has the colour that `over` asks
    // for, so nothing is painted. The L covers 0.48 on both the front and the back.
    const struct {
        const char* brush;
        float area;
    } cases[] = {
        {"slab: {x: [0, 0.5]}", 4},
        {"slab: {x: [0, 0.5]}, facing: up", 1},
        {"slab: {x: [0, 0.5]}, over: '#123456'", 0},
        {"extrude: [[0, 0], [0.8, 0], [0.8, 0.4], [0.4, 0.4], [0.4, 0.8], [0, 0.8]], depth: 9",
         0.96f},
    };
    for (const auto& c : cases) {
        const MeshData mesh = Model(std::string("[{box: 2}, {paint: '#f00', ") + c.brush + "}]");
        float red = 0;
        ForEachTriangle(mesh, [&](const auto& corners, const engine::MeshVertex& vertex) {
            // The area vector is twice as long as the triangle's area, hence the half.
            if (vertex.color == engine::Color::Hex(0xff0000).Packed())
                red += glm::length(AreaVector(corners)) / 2;
        });
        EXPECT_NEAR(red, c.area, 1e-3f) << c.brush;
        EXPECT_TRUE(IsWatertight(mesh)) << c.brush;
    }
}

TEST(Models, MistakesAreRefusedWithTheirLine) {
    const struct {
        const char* part;
        const char* message;
    } cases[] = {
        {"{box: 1, colour: paint}", "Unknown field 'colour'"},
        {"{box: 1, color: mauve}", "Unknown colour 'mauve'"},
        {"{box: [1, 2]}", "Expected 3 numbers"},
        {"{at: 0}", "A part needs a form"},
        {"{use: wheel}", "Unknown piece 'wheel'"},
        {"{use: loop}\npieces: {loop: {use: loop}}", "Piece 'loop' uses itself"},
    };
    for (const auto& c : cases) {
        const BuiltContent built({{"cone.model.yaml", std::string("parts:\n  - ") + c.part}});
        EXPECT_THAT(built.result.errors,
                    testing::ElementsAre(testing::ContainsRegex(
                        std::string("cone.model.yaml:[23]: error: ") + c.message)));
    }
}

TEST(Models, FacesThatPaintDividesInOneColourAreJoinedAgain) {
    const MeshData mesh = Model(R"([{box: 1, color: "#f00"}, {slab: {x: [0, 0.2]}, paint: "#f00"},
                                    {slab: {x: [0, 0.2]}, paint: "#00f", facing: up}])");
    EXPECT_TRUE(IsWatertight(mesh));
    // Bottom 2, the two ends 4, and the top 6 for its three strips. The front and back take 4
    // each, as the stripe puts two more corners on their upper edge. The red paint on the red box
    // must add none.
    EXPECT_EQ(mesh.indices.size() / 3, 20u)
        << "A box, a stripe across its top, and its corners on the sides";
}

TEST(Models, ACarsWheelsStandOnTheGroundInArches) {
    const engine::Value yaml = ParseYaml(R"(
        colors: {well: "#000"}
        pieces: {disc: {cylinder: [1, 1], axis: x}}
        body: {slab: {x: [-0.5, 0.5], y: [0.1, 0.7], z: [-1, 1]}}
        wheels: {use: disc, z: [0.6, -0.5], radius: [0.2, 0.3], width: 0.2, track: 1}
        headlights: {box: 0.1, at: [0.3, 0.5, 1]}
        taillights: {box: 0.1, at: [0.3, 0.5, -1]})",
                                         "test.car.yaml");
    const CarModel car = CarModel::Build(Entry(yaml), {});

    EXPECT_STREQ(car.wheels[0].name, "Wheel_FL");
    // The track is measured over the outer sides: 1 / 2 less half the width of 0.2 puts the hub at
    // 0.4. Its height is the wheel's radius, so the wheel touches the ground at 0.
    EXPECT_LT(glm::distance(car.wheels[0].hub, Vec3(-0.4f, 0.2f, 0.6f)), 1e-5f);
    EXPECT_LT(glm::distance(car.wheels[3].hub, Vec3(0.4f, 0.3f, -0.5f)), 1e-5f);
    for (const CarModel::Wheel& wheel : car.wheels) {
        // Cut changes the shape it is given, so each wheel gets a fresh copy. Taking away a tyre
        // 5% larger must not change the volume, which shows that the arch already leaves that
        // room.
        Shape body = car.body;
        for (const Solid& tyre : Transformed(
                 wheel.shape, engine::ComposeMatrix(wheel.hub, engine::kNoRotation, Vec3(1.05f))))
            Cut(body, tyre);
        EXPECT_FLOAT_EQ(Volume(Triangulate(body)), Volume(Triangulate(car.body))) << wheel.name;
    }
}

TEST(Models, ACarSeenSmallerHasFewerTrianglesButTheSameOutline) {
    const engine::Value yaml = ParseYaml(R"(
        colors: {well: "#000", glass: "#00f"}
        pieces:
          tyre:
            {lathe: [[0.9, -0.5], [1, -0.4], [1, 0.4], [0.9, 0.5], [0, 0.5]], axis: x, sides: 14}
        body: {box: [1, 0.6, 2], bevel: 0.1, at: [0, 0.4, 0]}
        cabin:
          base: {z: [0.5, -0.6], y: 0.7, width: 0.9}
          roof: {z: [0.3, -0.4], y: 1, width: 0.7}
        wheels: {use: tyre, z: [0.6, -0.6], radius: 0.2, width: 0.2, track: 1}
        headlights: {box: 0.1, bevel: 0.02, at: [0.3, 0.5, 1]}
        taillights: {box: 0.1, at: [0.3, 0.5, -1]}
        parts:
          - {box: [0.02, 0.02, 0.1], at: [0.51, 0.5, 0]}
          - {box: [0.3, 0.05, 0.05], at: [0, 0.3, 1.06]})",
                                         "test.car.yaml");
    // The detail is set before the build, because the modeller carries it into the making of the
    // shapes.
    const auto build = [&](Detail detail) {
        Modeller modeller;
        modeller.SetDetail(detail);
        return Triangulate(CarModel::Build(Entry(yaml), modeller).Assembled());
    };
    const MeshData full = build(Detail::Full), low = build(Detail::Low),
                   least = build(Detail::Least);

    EXPECT_LT(low.indices.size(), full.indices.size() * 3 / 4);
    EXPECT_LT(least.indices.size(), low.indices.size() * 4 / 5);
    const engine::Bounds fullBounds = full.MeasureBounds();
    // The lower corner must stay within 0.02, but the upper one is checked by axis, as the handle
    // and the badge stick out there. The handle reaches x = 0.52, past the body's 0.5.
    for (const MeshData* coarser : {&low, &least}) {
        EXPECT_TRUE(IsWatertight(*coarser));
        const engine::Bounds bounds = coarser->MeasureBounds();
        EXPECT_LT(glm::distance(bounds.min, fullBounds.min), 0.02f);
        EXPECT_LT(bounds.max.x, 0.505f) << "The thin handle is left out.";
    }
    // The badge reaches z = 1.085 and the headlights 1.05, so 1.07 tells whether it is there.
    EXPECT_GT(low.MeasureBounds().max.z, 1.07f) << "The badge stays.";
    EXPECT_LT(least.MeasureBounds().max.z, 1.07f) << "The badge is left out.";
}

TEST(Models, AStraightenedProfileKeepsItsEndsItsColoursAndItsBends) {
    const Coat tyre{engine::kBlack}, rim{engine::kWhite};
    // A tyre with chamfered shoulders, and then a rim in its side, which is one flat face.
    const std::vector<LathePoint> profile = {{0.9f, -0.5f, tyre}, {1, -0.4f, tyre},
                                             {1, 0.4f, tyre},     {0.9f, 0.5f, tyre},
                                             {0.6f, 0.5f, tyre},  {0, 0.5f, rim}};
    const auto radii = [](const std::vector<LathePoint>& points) {
        std::vector<float> result;
        for (const LathePoint& point : points) result.push_back(point.radius);
        return result;
    };
    // The point at 0.6 lies on the straight line from 0.9 to 0, yet it stays, because the colour
    // changes there.
    EXPECT_EQ(radii(Straightened(profile, 0.01f)), radii(profile)) << "Nothing is that straight.";
    // The shoulders go, but the rim begins where it did, however straight the line to it.
    EXPECT_THAT(radii(Straightened(profile, 0.15f)), testing::ElementsAre(0.9f, 1, 0.6f, 0));
    // The tolerance of 2 is larger than the whole profile, so every bend may go; the two ends and
    // the change of colour remain.
    EXPECT_THAT(radii(Straightened(profile, 2)), testing::ElementsAre(0.9f, 0.6f, 0));
}

TEST(Models, APortraitShowsTheFrontToTheLeftOverAShadow) {
    // The box's underside is at 0.2, which leaves a gap above the ground for the shadow. The front
    // is towards positive z, and the slab paints that half red.
    const MeshData mesh = Model(R"([{box: [1, 0.5, 2], at: [0, 0.45, 0], color: "#00f glow"},
                                    {slab: {z: [0, 2]}, paint: "#f00 glow"}])");
    const engine::ImageData image = RenderPortrait(mesh, {.width = 90, .height = 60});

    EXPECT_EQ(image.At(22, 30), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(68, 25), (engine::Pixel{0, 0, 255, 255}));
    // Below the body the shadow is partly transparent, while the image's corner is wholly so.
    EXPECT_THAT(image.At(56, 48).a, testing::AllOf(testing::Gt(20), testing::Lt(200)));
    EXPECT_EQ(image.At(0, 0).a, 0);
}

}  // namespace
}  // namespace content
