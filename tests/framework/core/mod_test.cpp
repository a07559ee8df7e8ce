/*
 * Records calls as words in one shared string, trace, and compares it with the expected text, so a
 * missing, extra or misplaced call fails. The probes, the procedure, the component and the counter
 * below all append to it, and std::exchange empties it between steps. Other tests check values and
 * log lines instead: time scale, log level, bad procedure lists, and which instance of a component
 * singleton survives.
 */
#include <thread>

#include "engine/base/time.h"
#include "framework/core/component_singleton.h"
#include "framework/core/fsm/procedure_mod.h"
#include "framework/core/singleton.h"
#include "tests/support/built_content.h"
#include "tests/support/framework_stage.h"

namespace Bastrel {
namespace {

std::string& trace = engine::EngineStatic<std::string>();

// Claims its slot on creation, which is how Mod comes to call it. The leading space makes the
// appended names read as a list.
struct Probe final : ModBase {
    Probe(AnyModSlot& slot, std::string name) : slot(slot), name(" " + name) {}
    void OnCreate() override { slot.Claim(*this); }
    void OnInit() override { trace += name; }
    void OnTick(float, float) override { trace += name; }
    void OnExit() override { trace += name; }

    AnyModSlot& slot;
    std::string name;
};

TEST(Mod, InitsTicksAndExitsInItsThreeOrdersAndSkipsEmptySlots) {
    Stage stage("");
    engine::Node& node = engine::Node::Create("Modules");
#define PROBE(slot) node.Add<Probe>(Mod::slot, #slot)
    // The modules are created in an order that matches none of the three lists below, so creation
    // order alone can't satisfy a check.
    PROBE(Config), PROBE(Core), PROBE(DataTable), PROBE(Debugger), PROBE(Download), PROBE(Entity);
    PROBE(Event), PROBE(Fsm), PROBE(Localization), PROBE(Network), PROBE(ObjectPool), PROBE(UI);
    PROBE(Procedure), PROBE(Reference), PROBE(Resource), PROBE(Scene), PROBE(Setting), PROBE(Sound);
    Probe& webRequest = PROBE(WebRequest);
    Mod::InitEx.Connect([] { trace += " InitEx"; });

    Mod::Init();
    EXPECT_EQ(std::exchange(trace, ""),
              " Reference Setting Event Network Download WebRequest ObjectPool Resource Config "
              "DataTable Localization Fsm Entity Scene UI Sound Procedure Debugger Core InitEx");
    Mod::Tick(0, 0);
    // Core is initialized and exited but has no place in the tick order.
    EXPECT_EQ(std::exchange(trace, ""),
              " Event Network Download WebRequest Resource Config DataTable Localization Fsm "
              "Entity Scene UI Sound ObjectPool Setting Reference Debugger Procedure");
    // This leaves the WebRequest slot empty, so its name must be absent from the exit list while
    // the other eighteen remain.
    webRequest.Destroy();
    stage.Frames();
    Mod::Exit();
    // A tick after the exit must call nothing: the trace below still ends with Core, the last to
    // exit.
    Mod::Tick(0, 0);
    EXPECT_EQ(trace,
              " Procedure Debugger Network Download UI Entity Scene Sound Fsm Localization "
              "DataTable Config Resource Event ObjectPool Setting Reference Core");
    EXPECT_THROW(Mod::Core->Pause(), engine::EmptyRefError);
}

struct FirstStep final : Procedure {
    void OnInit(IFsm<ProcedureMod>&) override { trace += " built"; }
    void OnEnter(IFsm<ProcedureMod>&) override { trace += " entered"; }
};
struct Starter final : engine::Component {
    void OnStart() override { trace += " started"; }
};
ENGINE_TYPE(FirstStep, Procedure);
ENGINE_TYPE(Starter, engine::Component);

TEST(Mod, LaunchSceneEntersItsProcedureAfterEveryStartAndAgainAfterEachReboot) {
    const BuiltContent content(
        {{"project.asset.yaml", "{type: ProjectSettings, startScene: Launch}"},
         {"Launch.scene.yaml", R"(
children:
  - {name: Starter, Starter: {}}
  - {name: Core, CoreMod: {_frameRate: 30}}
  - {name: Fsm, FsmMod: {}}
  - name: Procedure
    ProcedureMod: {_availableTypeNames: [Bastrel.FirstStep], _entranceTypeName: Bastrel.FirstStep}
)"}});
    Stage stage(content.AssetDir());
    stage.host.LoadStartScene();
    EXPECT_EQ(engine::Application::targetFrameRate, 30);

    // The first run comes from LoadStartScene, the other two from the Reboot in the pass before.
    // In each, the procedure is built before Starter starts but entered only after it.
    for (int run = 0; run < 3; ++run) {
        stage.Frames();
        EXPECT_EQ(std::exchange(trace, ""), " built started entered");
        stage.Wait(1);
        EXPECT_EQ(Mod::Procedure->Current(), Mod::Procedure->Get<FirstStep>());
        EXPECT_NEAR(Mod::Procedure->CurrentDuration(), 1, 0.001);
        Mod::Reboot();
        // A Shutdown straight after a Reboot must not cancel it: the next run still begins and no
        // quit is requested. Alone, after the loop, Shutdown does request one.
        Mod::Shutdown();
        stage.Frames();
    }
    EXPECT_FALSE(stage.host.IsQuitRequested());
    Mod::Shutdown();
    EXPECT_TRUE(stage.host.IsQuitRequested());
}

TEST(ProcedureMod, BuildsNoMachineFromABadList) {
    // The third name is a registered type that is no Procedure. The last list is good, but no
    // entrance name is set.
    const std::pair<const char*, const char*> cases[] = {
        {"Misspelt", "Can not find procedure type 'Misspelt'."},
        {"FirstStep", "Can not find procedure type 'FirstStep'."},  // Its name, but not in full.
        {"Bastrel.Starter", "Can not create procedure instance 'Bastrel.Starter'."},
        {"Bastrel.FirstStep", "Entrance procedure is invalid."}};
    for (const auto& [name, message] : cases) {
        FrameworkStage stage("");
        stage.modules.Add<ProcedureMod>()._availableTypeNames = {name};
        stage.Frames();
        EXPECT_EQ(Mod::Procedure->Current(), nullptr);
        EXPECT_EQ(stage.log.Take(message), 1);
        EXPECT_EQ(stage.log.Take("You must initialize procedure first."), 1);
    }
}

TEST(CoreMod, ResumesAtTheSpeedBeforeTheFirstPause) {
    FrameworkStage stage("");
    Mod::Core->SetSpeed(2);
    Mod::Core->Pause();
    // The second pause finds the scale at 0 and must not keep that as the speed to resume at, or
    // Resume would give 0 instead of 2.
    Mod::Core->Pause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    Mod::Core->Resume();
    EXPECT_EQ(engine::Time::Scale(), 2);
    Mod::Core->SetSpeed(-3);
    EXPECT_EQ(Mod::Core->Speed(), 0);
}

TEST(Log, DropsWhatIsBelowTheLevelButNoException) {
    FrameworkStage stage("");
    Mod::Core->SetLogLevel(LogLevel::Error);
    Log::Warning("dropped");
    Log::Error("{{as it is}}", &stage.modules);
    Log::Exception(std::runtime_error("thrown"));
    Mod::Core->SetEnableLog(false);
    Log::Exception(std::runtime_error("dropped"));
    EXPECT_EQ(stage.log.Take("{{as it is}}"), 1);
    EXPECT_EQ(stage.log.Take("thrown"), 1);
}

struct Counter : Singleton<Counter> {
    Counter() { trace += "+"; }
    int value = 0;
};

TEST(Singleton, IsMadeOnceByRacingThreadsAndAnewAfterARestart) {
    Stage stage("");
    {
        // A jthread joins when destroyed, so the end of this block waits for all four before trace
        // is read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([] { Counter::Instance(); });
    }
    EXPECT_EQ(trace, "+");
    EXPECT_THROW(Counter(), std::logic_error);
    // The 5 marks this instance; reading 0 after the reset shows that a new one was made.
    Counter::Instance().value = 5;
    engine::ResetStatics(engine::Lifetime::Game);
    EXPECT_EQ(Counter::Instance().value, 0);
}

struct Lone final : ComponentSingleton<Lone> {};

TEST(ComponentSingleton, SurvivesItsSceneAndDestroysRivals) {
    FrameworkStage stage("");
    // A Ref reads as false once its object is destroyed, so it can show which instance went.
    const engine::Ref<Lone> first = &Lone::Instacne();
    EXPECT_EQ(first->GetNode().name, "Lone");
    const engine::Ref<Lone> rival = &engine::Node::Create("Rival").Add<Lone>();
    stage.launch.Unload();
    stage.Frames();
    EXPECT_FALSE(rival);
    EXPECT_EQ(&Lone::Instacne(), first);

    Lone::DestroyInstance();
    const engine::Ref<Lone> second = &Lone::Instacne();
    stage.Frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(&Lone::Instacne(), second);
}

}  // namespace
}  // namespace Bastrel
