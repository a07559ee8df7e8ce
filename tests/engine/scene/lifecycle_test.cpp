/*
 * Checks in which order components get their callbacks, what callbacks may do to the tree, how
 * routines and timers wait, and what pausing and changing parents leave untouched. A Probe passes
 * each callback to a function; probes from AddProbe append "name.call " to the fixture's string. A
 * test steps the stage by frames and then compares that string. TakeCalls also empties it, so a
 * comparison covers just what happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

/// Hands every callback's name to a function.
struct Probe : Component {
    using Report = std::function<void(Probe&, std::string_view)>;
    explicit Probe(Report onCall, int executionOrder = 0) : report(onCall), order(executionOrder) {}

    int ExecutionOrder() const override { return order; }
    void OnCreate() override { report(*this, "create"); }
    void OnEnable() override { report(*this, "enable"); }
    void OnStart() override { report(*this, "start"); }
    void OnUpdate() override { report(*this, "update"); }
    void OnLateUpdate() override { report(*this, "late"); }
    void OnDisable() override { report(*this, "disable"); }
    void OnDestroy() override { report(*this, "destroy"); }
    void OnPause(bool paused) override { report(*this, paused ? "pause" : "resume"); }

    Report report;
    int order;
};

class Lifecycles : public testing::Test {
protected:
    Probe& AddProbe(const std::string& name, Node* parent = nullptr, int order = 0) {
        return Node::Create(name, parent)
            .Add<Probe>(
                [this](Probe& probe, std::string_view call) {
                    calls += probe.GetNode().name + "." + std::string(call) + " ";
                },
                order);
    }
    std::string TakeCalls() { return std::exchange(calls, {}); }

    // Writes a mark before, between and after its waits. The inner routine resumes at the end of
    // the frame that woke it, so "waited" and "end" land in the same frame.
    Routine Steps(float seconds) {
        calls += "begin ";
        co_await Seconds(seconds);
        co_await LastStep();
        calls += "end ";
    }
    Routine LastStep() {
        calls += "waited ";
        co_await EndOfFrame();
    }

    std::string calls;
    // Declared after the string, so it is destroyed first, and a probe that reports during its
    // teardown still has somewhere to write.
    Stage stage{""};
};

TEST_F(Lifecycles, EveryPhaseRunsInExecutionOrderAndDestructionWaitsForTheFrameToEnd) {
    Node& root = Node::Create("root");
    // Switched off before the probes are added, which holds back even their creation until the
    // root is switched on.
    root.SetActive(false);
    const Ref<Probe> a = AddProbe("a", &root);
    AddProbe("b", &root, -1);
    EXPECT_EQ(TakeCalls(), "");

    root.SetActive(true);
    stage.Frames();
    // A phase ends for both probes before the next begins, and b goes first with its order of -1
    // although it was added second.
    EXPECT_EQ(TakeCalls(),
              "b.create a.create b.enable a.enable b.start a.start "
              "b.update a.update b.late a.late ");

    a->GetNode().Destroy();
    // Until the frame ends the reference still holds, but a gets no further update: the frame
    // below shows only its disable and destroy.
    EXPECT_TRUE(a);
    stage.Frames();
    EXPECT_EQ(TakeCalls(), "b.update b.late a.disable a.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->SetEnabled(false), EmptyRefError);
}

TEST_F(Lifecycles, AFaultInOneCallbackDoesNotStopTheOthers) {
    Node::Create("faulty").Add<Probe>([](Probe&, std::string_view call) {
        // Using the empty reference throws inside the callback; the stage logs it and goes on to
        // the next probe.
        if (call == "update") Ref<Node>()->Destroy();
    });
    AddProbe("sound");
    stage.Frames();
    EXPECT_THAT(calls, testing::HasSubstr("sound.update"));
    EXPECT_EQ(stage.log.Take("An empty reference to engine.Node"), 1);
}

TEST_F(Lifecycles, CallbacksMayDestroySwitchAndMoveAnythingAtAll) {
    // The fixed seed makes the choices repeat, so a failure can be run again.
    Random random(7);
    std::vector<Ref<Node>> nodes;
    // Holds the last switch of each living probe, starting at "disable". Enable and disable must
    // therefore alternate, and a probe must be disabled before it is destroyed.
    std::map<Probe*, std::string> lastSwitch;
    Signal<> shout;
    int depth = 0;
    bool meddling = true;
    // Given its full type instead of auto, because it hands itself to the probes it creates.
    Probe::Report meddle = [&](Probe& probe, std::string_view call) {
        if (call == "create") {
            EXPECT_TRUE(lastSwitch.emplace(&probe, "disable").second);
        } else if (call == "enable" || call == "disable") {
            EXPECT_NE(std::exchange(lastSwitch.at(&probe), call), call);
        } else if (call == "destroy") {
            EXPECT_EQ(lastSwitch.extract(&probe).mapped(), "disable");
        } else {
            EXPECT_TRUE(probe.IsRunning() && !probe.IsDestroyed());
        }
        // An action can set off callbacks that act in turn. The limit lets four nest; deeper calls
        // are still checked above but change nothing.
        if (!meddling || depth > 3) return;

        ++depth;
        Node& own = probe.GetNode();
        // The list has an entry by the time a probe can call, since its node is added before the
        // probe. The entry's node may be gone, though, hence the null checks below.
        Node* other = nodes[random.Next(0, static_cast<int>(nodes.size()))];
        // Only 0 to 8 do something, so the tree changes now and then rather than at every
        // callback.
        switch (random.Next(0, 40)) {
            case 0: probe.Destroy(); break;
            case 1: (own.Parent() ? *own.Parent() : own).Destroy(); break;
            case 2: probe.SetEnabled(!probe.IsEnabled()); break;
            case 3: shout.Emit(); break;
            case 4: shout.Connect(&probe, [&own] { own.Destroy(); }); break;
            case 5: probe.CallLater(0.05f, [&own] { own.Destroy(); }); break;
            case 6:
                // A node cannot move under itself or its own descendants.
                if (other && !other->IsWithin(own)) own.SetParent(other);
                break;
            case 7:
                if (other) other->SetActive(!other->IsActiveSelf());
                break;
            case 8: nodes.emplace_back(Node::Create("child", &own))->Add<Probe>(meddle); break;
        }
        --depth;
    };
    for (int frame = 0; frame < 1000; ++frame) {
        std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
        nodes.emplace_back(Node::Create("top"))->Add<Probe>(meddle);
        stage.Frames();
    }
    // With meddling on, the probes could create new nodes while the scene unloads. After it, a
    // probe left in the map would be one that was never destroyed.
    meddling = false;
    Scene::Persistent().Unload();
    stage.Frames();
    EXPECT_TRUE(lastSwitch.empty());
}

TEST_F(Lifecycles, RoutinesWaitInGameTimeAndEndByNameOrWithTheirNode) {
    Probe& owner = Node::Create("owner").Add<Probe>([](auto&&...) {});
    // At twice the speed one game second passes in 30 frames of 1/60 s, so the routine still waits
    // after 29.
    Time::SetScale(2);
    owner.StartRoutine(Steps(1));
    stage.Frames(29);
    EXPECT_EQ(TakeCalls(), "begin ");
    stage.Frames();
    EXPECT_EQ(TakeCalls(), "waited end ");

    owner.StartRoutine(Steps(1), "named");
    owner.StopRoutine("named");
    owner.StartRoutine(Steps(1));
    owner.CallRepeating(0.5f, 1, [this] { calls += "call "; });
    // Switching the node off ends the routine but not the repeated call. The real second below is
    // two game seconds, with calls at 0.5 and 1.5.
    owner.GetNode().SetActive(false);
    stage.Wait(1);
    EXPECT_EQ(TakeCalls(), "begin begin call call ");

    owner.Destroy();
    stage.Wait(1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Lifecycles, AWaitOfWholeFramesIsNotLengthenedByAFrameThatWokeLate) {
    Probe& owner = Node::Create("owner").Add<Probe>([](auto&&...) {});
    stage.Clock().Skip(0.0004);
    stage.Frames();
    // Starts 0.4 ms late, and the clock is then set back. At the sixth frame the wait is 0.4 ms
    // short of its 0.1 s and must still end, not take a seventh.
    owner.StartRoutine(Steps(0.1f));
    stage.Clock().Skip(-0.0004);
    stage.Frames(5);
    EXPECT_EQ(TakeCalls(), "begin ");
    stage.Frames();
    EXPECT_EQ(TakeCalls(), "waited end ");
}

TEST_F(Lifecycles, TimeAwayReachesTheWallClockButNotTheGame) {
    AddProbe("a");
    stage.Frames();
    TakeCalls();
    const int64_t leftAt = Time::WallClockMs();
    stage.host.SetPaused(true);
    stage.Frames(60);
    stage.Clock().Skip(99);
    stage.host.SetPaused(false);
    EXPECT_EQ(TakeCalls(), "a.pause a.resume ");
    // 60 frames make one second, and with the 99 skipped that is 100,000 ms. The stopwatch below
    // counts only the two frames outside the pause.
    EXPECT_EQ(Time::WallClockMs() - leftAt, 100'000);
    stage.Frames();
    EXPECT_NEAR(Time::Stopwatch(), 2 / 60.0, 1e-9);

    stage.Clock().Skip(5);
    stage.Frames();
    // Five seconds lost without a pause do reach the game, but cut to the longest frame.
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
}

TEST_F(Lifecycles, ANodeKeepsItsPlaceInTheWorldWhenItChangesParent) {
    Node& parent = Node::Create("parent");
    parent.transform.SetPosition({1, 2, 3});
    parent.transform.SetEuler({0, 90, 0});
    parent.transform.SetLocalScale(Vec3(2));
    Node& child = Node::Create("child");
    child.transform.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 along the world's x. The parent's quarter turn about y makes that its z, and
    // its scale of 2 halves it, giving 0, 0, 2.
    EXPECT_LT(glm::distance(child.transform.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_EQ(child.transform.Scale(), Vec3(1));

    parent.transform.Move({0, 1, 0});
    EXPECT_LT(glm::distance(child.transform.Position(), Vec3(5, 3, 3)), 1e-5f);
    EXPECT_EQ(Scene::FindNode("parent/child"), &child);
    // A path must match whole names; the tail of "parent" is not enough.
    EXPECT_EQ(Scene::FindNode("rent/child"), nullptr);

    parent.SetParent(&child);
    EXPECT_EQ(stage.log.Take("cannot be moved"), 1);
}

}  // namespace
}  // namespace engine
