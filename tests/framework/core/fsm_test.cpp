/*
 * Checks state machines through the trace their states leave on a Door, the owner they share. Each
 * callback of a Step appends its letter and name, so one string shows the order of calls across
 * states and machines. A test acts from inside a tick by setting the door's onTick, which the next
 * state to tick runs once. The rest covers misuse, which is logged and changes nothing, and the
 * typed boxes a machine keeps its data in.
 */
#include "tests/support/framework_stage.h"

namespace Bastrel {

// Every kind of box compiles with all its operations.
template class Var<bool>;
// Naming the types like this compiles every member of the template, also those no test calls.
template class Var<char16_t>;
template class Var<std::any>;
template class Var<engine::Decimal>;
template class Var<engine::Quat>;
template class Var<engine::Rect>;
template class Var<engine::Ref<engine::Transform>>;
template class Var<std::shared_ptr<engine::Material>>;
template class Var<std::u16string>;

namespace {

struct Door {
    std::string trace;
    std::function<void(IFsm<Door>&)> onTick;
};

// The letter makes each step a type of its own, as machines tell states apart by type. The using
// line makes ChangeState public, so that tests can call it.
template <char Name>
struct Step final : FsmState<Door> {
    using FsmState::ChangeState;

    static void Note(IFsm<Door>& fsm, const char* what) {
        fsm.Owner()->trace += engine::Format(" {0}.{1}", Name, what);
    }
    void OnInit(IFsm<Door>& fsm) override {
        Note(fsm, "init");
        Subscribe(1, [](IFsm<Door>& machine, Sender, const std::any&) { Note(machine, "event"); });
    }
    void OnEnter(IFsm<Door>& fsm) override { Note(fsm, "enter"); }
    void OnTick(IFsm<Door>& fsm, float, float) override {
        // Emptied before it runs, so the action happens once and may set another. It runs before
        // the tick is noted, which puts what it causes ahead of "tick".
        if (const auto action = std::exchange(fsm.Owner()->onTick, nullptr)) action(fsm);
        Note(fsm, "tick");
    }
    void OnLeave(IFsm<Door>& fsm, bool isShutdown) override {
        Note(fsm, isShutdown ? "shutdown" : "leave");
    }
    void OnDestroy(IFsm<Door>& fsm) override { Note(fsm, "destroy"); }
};
using A = Step<'a'>;
using B = Step<'b'>;

struct Machines : testing::Test {
    template <class... States>
    IFsm<Door>* Create(std::string_view name = {}) {
        FsmStates<Door> states;
        (states.push_back(std::make_unique<States>()), ...);
        return Mod::Fsm->Create(name, &door, std::move(states));
    }

    // Declared before the stage, so it outlives it, and states that end with the stage can still
    // write to the trace.
    Door door;
    FrameworkStage stage{""};
};

TEST_F(Machines, ChangeStateInsideATickAndEndInOrder) {
    IFsm<Door>& fsm = *Create<A, B>();
    fsm.Start<A>();
    door.onTick = [](IFsm<Door>& machine) { machine.GetState<A>()->ChangeState<B>(machine); };
    stage.Frames();
    // The change took effect within the tick, but the new state has not ticked yet.
    EXPECT_EQ(fsm.CurrentStateDuration(), 0);
    fsm.Fire(nullptr, 1);
    stage.Frames();
    EXPECT_TRUE(Mod::Fsm->Destroy<Door>());
    // After a.leave and b.enter the rest of a's tick still runs. Both states subscribed to event
    // 1, yet only the current one hears it. At the end the current state is left with shutdown,
    // then both are destroyed.
    EXPECT_EQ(door.trace,
              " a.init b.init a.enter a.leave b.enter a.tick b.event b.tick b.shutdown a.destroy "
              "b.destroy");
}

TEST_F(Machines, MayBeCreatedAndDestroyedByTheirOwnStates) {
    Create<A>("first")->Start<A>();
    Create<B>("second")->Start<B>();
    door.onTick = [&](IFsm<Door>& fsm) {
        // Destroys the machine that is ticking, one whose turn is still to come, and reuses the
        // first one's name at once.
        Mod::Fsm->Destroy(&fsm);
        Mod::Fsm->Destroy<Door>("second");
        Create<B>("first")->Start<B>();
        door.trace.clear();
    };
    stage.Frames(2);
    // The destroyed machine finishes its tick, so its state must live that long. The new one first
    // ticks in the second frame, and "second" not at all.
    EXPECT_EQ(door.trace, " a.tick b.tick");
    EXPECT_EQ(Mod::Fsm->Count(), 1);
}

TEST_F(Machines, WarnOfMisuseAndStayAsTheyWere) {
    // From here on each call but the first Start of the step a gives one warning, in the order
    // listed below.
    IFsm<Door>& fsm = *Create<A, A>("x");
    EXPECT_EQ(Create<A>("x"), nullptr);
    // Comes before Start on purpose: without a current state there is nothing to change from.
    fsm.GetState<A>()->ChangeState<A>(fsm);
    fsm.Start<B>();
    fsm.Start(&engine::TypeOf<int>());
    fsm.Start<A>();
    fsm.Start<A>();
    fsm.GetState<A>()->ChangeState<B>(fsm);
    fsm.SetData<VarInt>("", 1);
    EXPECT_EQ(door.trace, " a.init a.enter");
    for (const char* warning :
         {"is already exist.", "Already exist FSM 'Bastrel.Door.x'.", "Current state is invalid.",
          "can not start state", "State type 'int' is invalid.", "can not start again.",
          "can not change state", "Data name is invalid."})
        EXPECT_EQ(stage.log.Take(warning), 1) << warning;
}

TEST_F(Machines, KeepTypedData) {
    IFsm<Door>& fsm = *Create<A>();
    fsm.SetData<VarInt>("NextSceneId", 5);
    EXPECT_EQ(*fsm.GetData<VarInt>("NextSceneId"), 5);
    EXPECT_EQ(fsm.GetData("NextSceneId")->ToString(), "5");
    EXPECT_EQ(fsm.GetData<VarInt>("Other"), nullptr);
    // A missing name gives null, but a box of another type throws.
    EXPECT_THROW(fsm.GetData<VarFloat>("NextSceneId"), std::bad_cast);

    // The value arrives in a std::any, which converts nothing: an int does not fit a float's box.
    // An empty one throws here too, while it clears a string.
    EXPECT_THROW(VarFloat().SetValue(1), std::bad_any_cast);
    EXPECT_THROW(VarFloat().SetValue({}), std::bad_any_cast);
    VarString text("words");
    text.SetValue({});
    EXPECT_EQ(text.Value, "");
    EXPECT_EQ(VarVector2({1, 2.5f}).ToString(), "(1, 2.5)");
    EXPECT_EQ(VarChar(u'é').ToString(), "é");
    EXPECT_EQ(VarColor().Value, engine::kClear);
}

}  // namespace
}  // namespace Bastrel
