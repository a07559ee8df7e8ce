/*
 * Steps small scenes through a Stage and checks contact notices, resting heights, pushes and ray
 * queries. Two builders put a collider on a node of its own, and a listener added to a node writes
 * what it is told as strings, so a test compares a whole history, order and repeats included.
 * Bodies are moved between frames, and the notices checked come from the frames run after that.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Witness final : public Component, public ContactListener {
public:
    void OnCollisionBegin(const Contact& contact) override { Note("hit ", contact.other); }
    void OnCollisionEnd(const Contact& contact) override { Note("left ", contact.other); }
    void OnTriggerBegin(Collider& other) override { Note("into ", other); }
    void OnTriggerEnd(Collider& other) override { Note("out of ", other); }

    std::vector<std::string> seen;

private:
    void Note(const char* what, Collider& other) { seen.push_back(what + other.GetNode().name); }
};

BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    Node& node = Node::Create(std::move(name));
    node.transform.SetPosition(position);
    // The size becomes the node's scale: {20, 2, 6} reaches 10, 1 and 3 from the centre.
    node.transform.SetLocalScale(size);
    return node.Add<BoxCollider>();
}

/// A flat square of two triangles, which is no convex body.
MeshCollider& Sheet(Vec3 position, float size) {
    Node& node = Node::Create("Sheet");
    node.transform.SetPosition(position);
    // The corners lie at 1 from the middle, so a size of 4 needs a scale of 2.
    node.transform.SetLocalScale(Vec3(size / 2));
    auto& collider = node.Add<MeshCollider>();
    collider.mesh = std::make_shared<Mesh>(
        MeshData{{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}});
    return collider;
}

TEST(Physics, AFastBodyMeetsAThinTriggerOnceEvenInASlowFrame) {
    Stage stage(DefaultAssetDir(), /*frameRate=*/10);
    BoxCollider& gate = Box("Gate", {0, 0, 6}, {10, 10, 0.1f});
    gate.isTrigger = true;
    const auto& atGate = gate.GetNode().Add<Witness>();
    Node& car = Box("Car", {}).GetNode();
    car.Add<RigidBody>().useGravity = false;
    const auto& inCar = car.Add<Witness>();

    stage.Frames();
    for (int i = 0; i < 4; ++i) {
        // The car stands at z = 4, then at 8, while the gate fills 5.95 to 6.05. No frame ends
        // with the two overlapping, so the path between has to be tested.
        car.transform.Move({0, 0, 4});
        stage.Frames();
    }
    EXPECT_EQ(car.transform.Position(), Vec3(0, 0, 16));

    car.transform.SetPosition({0, 0, -34});  // Put back, not driven through the gate.
    stage.Frames(2);
    EXPECT_THAT(inCar.seen, ElementsAre("into Gate", "out of Gate"));
    EXPECT_THAT(atGate.seen, ElementsAre("into Car", "out of Car"));
}

TEST(Physics, ABodyRestsOnAMeshUntilThatIsSwitchedOff) {
    for (const bool lockTilt : {false, true}) {
        Stage stage;
        MeshCollider& floor = Sheet({}, 100);
        Node& crate = Box("Crate", {-20, 2, 0}).GetNode();
        auto& body = crate.Add<RigidBody>();
        body.lockTilt = body.lockYaw = lockTilt;
        const auto& witness = crate.Add<Witness>();
        stage.Wait(1);
        // Eighty moves of 0.5 lead from x = -20 to 20, over the edge the two triangles share at x
        // = 0, without a second hit being noted.
        for (int i = 0; i < 80; ++i) {
            crate.transform.Move({0.5f, 0, 0});
            stage.Frames();
            ASSERT_NEAR(crate.transform.Position().y, 0.5f, 0.03f);
        }

        floor.GetNode().SetActive(false);
        stage.Wait(1);
        // A second of free fall from 0.5 ends near 0.5 - 4.905 = -4.405.
        EXPECT_NEAR(crate.transform.Position().y, 0.5f - 9.81f / 2, 0.2f);
        EXPECT_THAT(witness.seen, ElementsAre("hit Sheet", "left Sheet"));
    }
}

TEST(Physics, APushedBodyShovesAnotherUnlessItSleepsOrDetectsNothing) {
    Stage stage;
    auto& pushed = Box("Pushed", {}).GetNode().Add<RigidBody>();
    // The facing sides are at 0.5 and 1.5, so this body gains speed only by being hit.
    auto& other = Box("Other", {2, 0, 0}).GetNode().Add<RigidBody>();
    const auto& witness = other.GetNode().Add<Witness>();
    pushed.useGravity = other.useGravity = false;
    stage.Frames();
    pushed.AddForce({200, 0, 0});
    stage.Wait(1);
    EXPECT_NEAR(other.velocity.x, 2, 0.1f);
    EXPECT_THAT(witness.seen, ElementsAre("hit Pushed"));

    pushed.Sleep();
    other.detectCollisions = false;
    pushed.useGravity = other.useGravity = true;
    stage.Wait(1);
    // Free fall would have taken both to about -4.9 by now.
    EXPECT_NEAR(pushed.GetTransform().Position().y, 0, 0.01f);
    EXPECT_NEAR(other.GetTransform().Position().y, 0, 0.01f);
    pushed.Wake();
    stage.Wait(1);
    EXPECT_LT(pushed.GetTransform().Position().y, -4);
}

TEST(Physics, RaysAndClosestPointsFindShapesWhereTheyAreNow) {
    Stage stage;
    constexpr int kRoad = 8;
    Box("Trigger", {0, -1, 0}).isTrigger = true;
    // The ray starts inside this box, which must not count as a hit.
    Box("Around", {});
    BoxCollider& slab = Box("Slab", {50, -4, 0}, {20, 2, 6});
    slab.GetNode().layer = kRoad;
    MeshCollider& sheet = Sheet({0, -8, 0}, 4);

    const Ray down{{}, -kUp};
    EXPECT_EQ(Physics::Raycast(down, 10).value().collider, &sheet);
    EXPECT_FALSE(Physics::Raycast(down, 10, LayerMask::Only(kRoad)));
    // No frame runs between this move and the next ray, so queries have to read the transform as
    // it is now.
    slab.GetTransform().SetPosition({0, -4, 0});
    slab.GetTransform().SetEuler({0, 90, 0});
    EXPECT_NEAR(Physics::Raycast(down, 10).value().point.y, -3, 0.02f);
    EXPECT_FALSE(Physics::Raycast(down, 2.9f));

    // Turned by 90 degrees, the slab reaches 3 along x and 10 along z, so x is cut to 3, y to the
    // top at -3, and z stays 9.
    EXPECT_LT(glm::distance(slab.ClosestPoint({5, 0, 9}), Vec3(3, -3, 9)), 0.001f);
    EXPECT_LT(glm::distance(slab.ClosestPoint({1, -4, 1}), Vec3(1, -4, 1)), 0.001f);
    EXPECT_LT(glm::distance(sheet.ClosestPoint({5, 0, 1}), Vec3(2, -8, 1)), 0.001f);
}

}  // namespace
}  // namespace engine
