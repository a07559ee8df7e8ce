/*
 * Moves a one-triangle ornament along the camera's view axis and asks whether the composed frame
 * still holds any indices. The fog runs from 10 to 40, so the distances 39 and 41 stand on either
 * side of its end. The sky colour and the fog switch are then changed one at a time to show that
 * both matter.
 */
#include "game/race/road/road_trim.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/frame_composer.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

/// A triangle that faces a camera at the origin that looks along +Z.
std::shared_ptr<Mesh> Pennant() {
    MeshData pennant;
    for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}})
        pennant.vertices.push_back({corner, -kForward, {}, kWhite.Packed()});
    pennant.indices = {0, 1, 2};
    return std::make_shared<Mesh>(pennant);
}

TEST(RoadTrim, LeavesOutOnlyOrnamentsThatTheFogHidesInTheSky) {
    Stage stage("");
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.backgroundColor = Fog::color = Color::Hex(0x8cc8ff);
    Fog::enabled = true;
    Fog::start = 10;
    Fog::end = 40;
    auto& trim = Node::Create("Trim").Add<RoadTrim>();
    trim.ornaments = {Pennant()};
    FrameComposer composer;
    const auto drawsAt = [&](float distance) {
        trim.GetTransform().SetPosition(kForward * distance);
        return !composer.Compose().indices.empty();
    };

    EXPECT_TRUE(drawsAt(39)) << "Not quite lost.";
    EXPECT_FALSE(drawsAt(41));
    camera.backgroundColor = Color::Hex(0x202040);
    EXPECT_TRUE(drawsAt(41)) << "A fog of another colour than the sky shows it.";
    camera.backgroundColor = Fog::color;
    // Matching colours must not be enough: without fog the pennant is plain to see at 41.
    Fog::enabled = false;
    EXPECT_TRUE(drawsAt(41));
}

}  // namespace
