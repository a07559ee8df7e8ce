// A car that is driven as the race drives it: moved by its transform in every frame and turned by
// a tween, with only falling, landing and tilting left to physics.

#include <gtest/gtest.h>

#include <map>

#include "engine/animation/tween.h"
#include "engine/base/statics.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class Car final : public Component, public ContactListener {
public:
    // The tween starts from the yaw at the time of the call and rereads the angles at each step,
    // so it replaces only the yaw and keeps the pitch and roll that physics has produced since.
    void TurnTo(float yaw) {
        Tween::Between(*this, GetTransform().Euler().y, yaw, 0.25f, [this](float now) {
            const Vec3 angles = GetTransform().Euler();
            GetTransform().SetEuler({angles.x, now, angles.z});
        }).WithEase(Ease::Linear);
    }

    void Drive(float seconds) {
        Transform& transform = GetTransform();
        // The heading follows the car's nose only while something is touched; in the air the car
        // keeps its last course, however it tilts.
        if (contacts > 0) direction = transform.Forward();
        transform.Move(direction * speed * seconds);
        // The clamp needs signed angles, since a raw 350 would become 20 instead of staying at
        // -10. Only the excess is turned back: a pitch of 25 gives -5, and one within the limit
        // gives 0.
        const float pitch = SignedAngle(transform.Euler().x);
        const float roll = SignedAngle(transform.Euler().z);
        transform.Rotate(
            {std::clamp(pitch, -20.0f, 20.0f) - pitch, 0, std::clamp(roll, -10.0f, 10.0f) - roll});
    }

    void OnCollisionBegin(const Contact& contact) override {
        ++contacts;
        ++begins[contact.other.GetNode().name];
    }
    // Contacts overlap at a seam, so a take-off counts only when the last one ends. Clearing the y
    // part then stops Drive from carrying on the climb of a ramp, which leaves height to physics.
    void OnCollisionEnd(const Contact& contact) override {
        ++ends[contact.other.GetNode().name];
        if (--contacts > 0) return;
        ++takeOffs;
        direction.y = 0;
    }

    float speed = 0;
    Vec3 direction{0, 0, -1};
    int contacts = 0;
    int takeOffs = 0;
    std::map<std::string, int> begins, ends;
};

struct Pace {
    int fps;
    float speed;
};

// The text becomes part of the test's name, such as 15_at_30_fps, so it may hold only letters,
// digits and underscores; a fractional speed would break that.
void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.speed << "_at_" << pace.fps << "_fps";
}

class Driving : public testing::TestWithParam<Pace> {
protected:
    void TearDown() override { ResetStatics(Lifetime::Engine); }

    /// A unit slab whose top corner is its origin, stretched towards -X and -Z.
    static Node& Tile(std::string name, Vec3 corner, float width, float length) {
        Node& tile = Node::Create(std::move(name));
        auto& box = tile.Add<BoxCollider>();
        // Before scaling, the box spans -1 to 0 in X and Z and -2 to 0 in Y, so the surface lies
        // exactly at the corner's height.
        box.center = {-0.5f, -1, -0.5f};
        box.size = {1, 2, 1};
        tile.transform.SetPosition(corner);
        tile.transform.SetLocalScale({width, 1, length});
        return tile;
    }

    /// Like a tile, but rising towards -Z.
    static void Ramp(Vec3 corner, float width, float length, float rise) {
        MeshData wedge;
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the corner: 1 for the -X side, 2 for the top, 4 for the far end.
            // Vertex 7 is therefore {-1, rise, -1}, and rise stays in world units because Y is not
            // scaled.
            const bool far = i & 4;
            wedge.vertices.push_back(
                {{i & 1 ? -1 : 0, i & 2 ? (far ? rise : 0) : -2, far ? -1 : 0}});
        }
        // Two triangles for each face, in the order near, far, +X side, -X side, top, bottom.
        wedge.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                         1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4};
        Node& ramp = Node::Create("ramp");
        ramp.Add<MeshCollider>().mesh = std::make_shared<Mesh>(wedge);
        ramp.transform.SetPosition(corner);
        ramp.transform.SetLocalScale({width, 1, length});
    }

    // The ground must exist before this call, as the car settles on it for half a second at speed
    // 0 before getting its pace.
    void StartCarAt(Vec3 position) {
        Node& node = Node::Create("Car");
        node.transform.SetPosition(position);
        node.transform.SetEuler({0, 180, 0});
        auto& box = node.Add<BoxCollider>();
        // Half the height of 1.2 puts the underside at the node's origin, so a car resting on a
        // tile has a y of about 0.
        box.center = {0, 0.6f, 0};
        box.size = {2, 1.2f, 4};
        auto& body = node.Add<RigidBody>();
        body.mass = 1000;
        body.angularDrag = 0;
        body.lockYaw = true;
        car = &node.Add<Car>();
        Run(0.5f);
        car->speed = GetParam().speed;
    }

    void Frame() {
        const float seconds = 1.0f / GetParam().fps;
        car->Drive(seconds);
        Tween::AdvanceAll(seconds);
        Physics::Advance(seconds);
    }
    void Run(float seconds) {
        // A fraction of a frame runs as a whole one: 0.1 seconds at 144 frames a second is 14.4,
        // which makes 15 frames.
        for (int i = 0; i < seconds * GetParam().fps; ++i) Frame();
    }
    void DriveTo(float z) {
        // The cap ends the loop for a car that never gets there; the checks that follow have to
        // notice it.
        for (int i = 0; i < 10'000 && Position().z > z; ++i) Frame();
    }

    Vec3 Position() const { return car->GetTransform().Position(); }
    float Pitch() const { return SignedAngle(car->GetTransform().Euler().x); }

    Car* car = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, Driving,
                         testing::Values(Pace{30, 15}, Pace{60, 15}, Pace{30, 30}, Pace{60, 30},
                                         Pace{30, 50}, Pace{60, 50}, Pace{144, 40}),
                         testing::PrintToStringParamName());

TEST_P(Driving, PooledTilesEachBeginAndEndOnceAndTheRideIsSmooth) {
    constexpr int kTiles = 300, kPool = 5;
    constexpr float kLength = 12;
    std::vector<Node*> pool;
    for (int i = 0; i < kPool; ++i)
        pool.push_back(&Tile(std::to_string(i), {0, 0, -kLength * i}, 8, kLength));
    StartCarAt({-4, 0, -6});

    for (int next = kPool; next < kTiles + kPool;) {
        const Vec3 before = Position();
        Frame();
        ASSERT_NEAR(before.z - Position().z, car->speed / GetParam().fps, 0.002f);
        ASSERT_NEAR(Position().y, 0, 0.02f);
        // Tile next - kPool is moved to the front once the car is well past it. With next at 5
        // that happens at z = -24, when the car's rear is at -22 and tile 0 ended at -12.
        if (Position().z > -kLength * (next - kPool + 2)) continue;
        Node& tile = *pool[next % kPool];
        tile.SetActive(false);
        // Contacts are counted by name, so the new name must be set before the tile can be touched
        // again.
        tile.name = std::to_string(next);
        tile.transform.SetPosition({0, 0, -kLength * next++});
        tile.SetActive(true);
    }
    EXPECT_EQ(car->takeOffs, 0);
    EXPECT_NEAR(Position().x, -4, 0.05f);
    // The last move happens at z = -3612, beyond the end of tile 299 at -3600, so every tile
    // checked here has been both entered and left.
    for (int i = 0; i < kTiles; ++i) {
        ASSERT_EQ(car->begins[std::to_string(i)], 1) << i;
        ASSERT_EQ(car->ends[std::to_string(i)], 1) << i;
    }
}

TEST_P(Driving, TurnsOverSeamsWithoutLeavingTheGround) {
    // The tiles cover 280 by 280 units. Twelve legs of half a second at speed 50 make 300 units,
    // shared between -X and -Z, so the car stays on them.
    for (int x = 0; x < 14; ++x)
        for (int z = 0; z < 14; ++z) Tile("tile", {-20 * x, 0, -20 * z}, 20, 20);
    StartCarAt({-10, 0, -10});
    for (int turn = 0; turn < 12; ++turn) {
        const float yaw = turn % 2 == 0 ? 270 : 180;
        car->TurnTo(yaw);
        Run(0.5f);
        EXPECT_NEAR(car->GetTransform().Euler().y, yaw, 0.01f);
        EXPECT_NEAR(Position().y, 0, 0.02f);
    }
    EXPECT_EQ(car->takeOffs, 0);
}

TEST_P(Driving, FallsOffAnEdgeALittleFasterInEveryFrame) {
    Tile("tile", {}, 8, 30);
    StartCarAt({-4, 0, -6});
    DriveTo(-35);
    EXPECT_EQ(car->takeOffs, 1);
    Run(0.1f);

    // Were the steps to show, one frame in six would stand still at 60 frames a second.
    for (float lastSpeed = 0; Position().y > -10;) {
        // The speed is measured from the drop in height, so a frame without movement reads as 0
        // and fails the first check. The first round has no earlier speed to compare with and
        // skips the upper limit.
        const float height = Position().y;
        Frame();
        const float speed = (height - Position().y) * GetParam().fps;
        ASSERT_GT(speed, lastSpeed - 0.01f);
        ASSERT_TRUE(lastSpeed == 0 || speed < lastSpeed + 0.45f) << speed << " after " << lastSpeed;
        lastSpeed = speed;
    }
}

TEST_P(Driving, ClimbsARampJumpsAGapAndSettlesOnItsLine) {
    // Scaling the gap with the speed makes the crossing take 0.4 seconds at every pace: 6 units at
    // 15, 20 units at 50.
    const float gap = GetParam().speed * 0.4f;
    Tile("before", {}, 8, 30);
    Ramp({0, 0, -30}, 8, 12, 2);
    Tile("after", {0, 0, -42 - gap}, 8, 300);
    StartCarAt({-4, 0, -6});

    DriveTo(-39);
    // A rise of 2 over 12 is a slope of 1 in 6, or about 9.5 degrees, and nose up is negative. At
    // z = -39 the height is 9 / 6 = 1.5.
    EXPECT_NEAR(Pitch(), -9.5f, 1);
    EXPECT_NEAR(Position().y, (-30 - Position().z) / 6, 0.1f);
    EXPECT_EQ(car->takeOffs, 0);

    Run(3);
    EXPECT_EQ(car->begins["ramp"], 1);
    // A single begin means that the car did not bounce off after landing, and the one contact left
    // is this tile.
    EXPECT_EQ(car->begins["after"], 1);
    EXPECT_EQ(car->contacts, 1);
    EXPECT_NEAR(Pitch(), 0, 0.1f);
    EXPECT_NEAR(Position().x, -4, 0.1f);
    EXPECT_NEAR(Position().y, 0, 0.02f);
}

}  // namespace
}  // namespace engine
